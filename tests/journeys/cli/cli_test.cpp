// orsel-cli run as a process in folders of its own: what develop writes
// against the program's own "Salva" of the same month, the refusals, the
// exit codes of check, the grid of show, the usage and the manual page.
#include <fcntl.h>
#include <sys/file.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>

#include "platform/folder_lock.h"
#include "rota/core/config_file.h"
#include "rota/core/shown_month.h"
#include "tests/journeys/app/journey.h"

extern char** environ;

namespace apptest {
namespace {

namespace fs = std::filesystem;

using support::Ran;

// A file that cannot be opened gives an empty string, the same as an empty one. Binary mode keeps
// CR and LF as they are on disk.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

// The pointers lead into the strings of args, which this call also changes by putting the program
// first. The caller must keep args alive and unaltered until execv, which needs the closing null
// pointer.
std::vector<char*> Argv(std::vector<std::string>& args) {
  args.insert(args.begin(), ORSEL_CLI);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return argv;
}

// orsel-cli with args.
Ran RunCli(std::vector<std::string> args) {
  args.insert(args.begin(), ORSEL_CLI);
  return support::Run(args);
}

// The same with a terminal as its standard output (and error).
Ran RunCliOnTerminal(std::vector<std::string> args) {
  // Built before the fork, so that the child has nothing left to do but drop NO_COLOR and exec.
  std::vector<char*> argv = Argv(args);
  int master;
  Ran r;
  const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
  // NO_COLOR is dropped in the child alone, so a setting inherited from whoever runs the tests
  // cannot turn the colours off. An exec that fails ends the child with 127, the shell's code for
  // a command not found.
  if (pid == 0) {
    ::unsetenv("NO_COLOR");
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  if (pid < 0) return r;
  char buf[4096];
  // The output is drained before waitpid, since a child that filled the terminal's buffer would
  // block and never exit. On Linux the read fails with EIO once the child's side is closed, which
  // ends the loop as an end of file would; an interrupted read is tried again.
  for (ssize_t n; (n = ::read(master, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR);)
    if (n > 0) r.out.append(buf, static_cast<std::size_t>(n));
  ::close(master);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child ended by a signal gives -1, which no exit code can equal.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string Fixture(const std::string& name) { return Slurp(fs::path(ORSEL_FIXTURES) / "rota" / name); }

// The names in a folder, sorted.
std::vector<std::string> Listing(const std::string& dir) {
  // The order of a directory_iterator is unspecified; sorting lets a test compare the whole list
  // with an expected one.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// One case of the comparison. A mode of 0 stands for the normal development, anything else for the
// conditional one, both in the menu entry played and in the --cond given to orsel-cli.
struct Development {
  const char* name;
  int month, year, mode;
  std::string config;                                  // Orsel.Cfg, none when empty
  std::vector<std::pair<std::string, std::string>> before;  // month files already in the folder
};

// GoogleTest finds this by argument lookup and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const Development& d, std::ostream* os) { *os << d.name; }

class DevelopLikeTheProgram : public Journey, public ::testing::WithParamInterface<Development> {};

// The program started on the month, "Sviluppa norm." or "Sviluppa cond.",
// "Salva"; orsel-cli develop in another folder with the same files. Both
// month files must be the same bytes.
TEST_P(DevelopLikeTheProgram, WritesTheSameBytesAsSalva) {
  const Development& c = GetParam();
  fs::create_directory(Path("cli"));
  auto put = [&](const std::string& name, const std::string& bytes) {
    Write(name, bytes);
    Write("cli/" + name, bytes);
  };
  if (!c.config.empty()) put("Orsel.Cfg", c.config);
  for (const auto& [name, bytes] : c.before) put(name, bytes);

  const std::string develop = c.mode ? at::Menu(2, 3) : DEVELOP;
  EXPECT_EQ(Play(develop + SAVE + "Enter\nwait 20\n", Day(c.year, c.month, 15)), platform::headless::SCRIPT_END);
  char fn[13];
  std::snprintf(fn, sizeof fn, "%.3s%d.ORS", stm[c.month - 1], c.year);
  const std::string saved = Read(fn);
  ASSERT_FALSE(saved.empty()) << "the program saved nothing";

  std::vector<std::string> args = {"-C", Path("cli"), "develop", std::to_string(c.month), std::to_string(c.year)};
  if (c.mode) args.push_back("--cond");
  const Ran r = RunCli(args);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, c.config.empty() ? "orsel-cli: no Orsel.Cfg here: the default team and figures are used\n" : "");
  EXPECT_EQ(Read(std::string("cli/") + fn), saved);
}

const std::string CONFIG_10 = [] {
  const int weekday[4] = {3, 2, 1, 0}, saturday[4] = {2, 2, 2, 0};
  return Crlf(Config(10, weekday, saturday));
}();
// Balanced for 10 workers: 5 x 8 + 10 = 5 x 10 and 5 x 1 + 5 = 10.
const std::string CONFIG_BALANCED = [] {
  // A weekday needs 3 + 2 + 2 + 1 = 8 workers and a Saturday 2 + 2 + 1 + 5 = 10, so a week has 50
  // places, five for each of the ten. The fourth figure alone gives one place for each worker a
  // week. Changing any figure here upsets both sums.
  const int weekday[4] = {3, 2, 2, 1}, saturday[4] = {2, 2, 1, 5};
  return Config(10, weekday, saturday);
}();
// Swaps the nine characters of the default letters for nine others, so the length of the
// configuration stays the same. Without that text in cfg, find gives npos and replace throws.
std::string Lettered(std::string cfg) { return cfg.replace(cfg.find("A B C D L"), 9, "M P N X F"); }

// December 1997 is the month just before January 1998 but two before February, so the cases cover
// both distances to the earlier file. The names become part of the test names, where GoogleTest
// takes letters, digits and underscores, without repeats.
INSTANTIATE_TEST_SUITE_P(
    Cli, DevelopLikeTheProgram,
    ::testing::Values(
        Development{"DefaultsNormal", 5, 2024, 0, "", {}},
        Development{"DefaultsConditional", 5, 2024, 1, "", {}},
        Development{"AfterAFileOfDosToolsNormal", 1, 1998, 0, CONFIG_10, {{"DIC1997.ORS", Fixture("DIC1997.ORS")}}},
        Development{"AfterAFileOfDosToolsConditional", 1, 1998, 1, CONFIG_10,
                    {{"DIC1997.ORS", Fixture("DIC1997.ORS")}}},
        Development{"BalancedConditionalFromTwoMonthsBack", 2, 1998, 1, CONFIG_BALANCED,
                    {{"DIC1997.ORS", Fixture("DIC1997.ORS")}}},
        Development{"LettersOfTheConfiguration", 5, 2024, 0, Lettered(Config(12)), {}}),
    [](const auto& info) { return std::string(info.param.name); });

using Cli = Journey;

TEST_F(Cli, DevelopRefusesToOverwriteWithoutForce) {
  for (const char* existing : {"Mag2024.ORS", "MAG2024.ORS"}) {
    Write(existing, "kept\r\n");
    const Ran r = RunCli({"-C", Path(""), "develop", "5", "2024"});
    EXPECT_EQ(r.code, 1) << existing;
    EXPECT_NE(r.err.find("exists already"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--force"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Read(existing), "kept\r\n");
    EXPECT_EQ(Listing(Path("")), std::vector<std::string>{existing});  // no temporary left behind

    // What stood there does not read as a month: its bytes are kept.
    const Ran forced = RunCli({"-C", Path(""), "develop", "5", "2024", "--force"});
    EXPECT_EQ(forced.code, 0) << forced.err;
    EXPECT_EQ(Read(existing).rfind("5 2024\r\n30 7 5 3 0 2 2 2 0\r\n", 0), 0u);
    EXPECT_NE(forced.err.find("kept as Mag2024.BAK"), std::string::npos) << forced.err;
    EXPECT_EQ(Read("Mag2024.BAK"), "kept\r\n");
    std::vector<std::string> names = {existing, "Mag2024.BAK"};
    std::sort(names.begin(), names.end());
    EXPECT_EQ(Listing(Path("")), names);  // the name on disk kept
    fs::remove(Path(existing));
    fs::remove(Path("Mag2024.BAK"));
  }
}

// A configuration that is there but gives no team stops the development:
// the month would be the default team's. None at all, and a previous month
// that cannot continue the rotation, are said and the development goes on.
TEST_F(Cli, DevelopSaysWhatItCouldNotReadAndStopsOnlyForTheConfiguration) {
  const struct {
    const char* name;
    std::function<void()> make;
    const char* reason;
  } refused[] = {
      {"pipe", [this] { ::mkfifo(Path("Orsel.Cfg").c_str(), 0644); }, "Orsel.Cfg: not a regular file"},
      {"folder", [this] { fs::create_directory(Path("Orsel.Cfg")); }, "Orsel.Cfg: not a regular file"},
      {"text", [this] { Write("Orsel.Cfg", "trenta lavoratori\r\n"); }, "Orsel.Cfg: damaged"},
      {"a letter for a figure", [this] { Write("Orsel.Cfg", "3 7 x 3 0 2 2 2 0\r\nx 3 0 2 2\r\n"); },
       "Orsel.Cfg: damaged: text stands where the worker count or a figure belongs"},
      {"empty", [this] { Write("Orsel.Cfg", ""); }, "Orsel.Cfg: it ends before the worker count"},
  };
  for (const auto& c : refused) {
    c.make();
    const Ran r = RunCli({"-C", Path(""), "develop", "5", "2024", "--force"});
    EXPECT_EQ(r.code, 1) << c.name;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.name << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_FALSE(Exists("Mag2024.ORS")) << c.name;
    fs::remove_all(Path("Orsel.Cfg"));
  }

  Write("Apr2024.ORS", "4 2024\r\nventi\r\n");
  const Ran r = RunCli({"-C", Path(""), "develop", "5", "2024"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("no Orsel.Cfg here"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Apr2024.ORS damaged at line 2"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("the rotation starts afresh"), std::string::npos) << r.err;
  EXPECT_TRUE(Exists("Mag2024.ORS"));

  Write("Orsel.Cfg", Config(1));
  const Ran one = RunCli({"-C", Path(""), "develop", "6", "2024"});
  EXPECT_EQ(one.out, "Giu2024.ORS: Giugno 2024 developed (normal), 1 worker\n") << one.err;
}

// A folder named like the month file takes no file.
TEST_F(Cli, DevelopThatCannotWriteSaysSoAndLeavesNothing) {
  fs::create_directory(Path("Mag2024.ORS"));
  const Ran r = RunCli({"-C", Path(""), "develop", "5", "2024"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("cannot write Mag2024.ORS"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
  // Neither beside the folder nor inside it may a partly written file remain.
  EXPECT_EQ(Listing(Path("")), std::vector<std::string>{"Mag2024.ORS"});
  EXPECT_TRUE(fs::is_empty(Path("Mag2024.ORS")));
}

TEST_F(Cli, WrongArgumentsGiveTheUsageAndTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--bogus", "check", "x"},
      {"develop"},
      {"develop", "5"},
      {"develop", "13", "2024"},
      {"develop", "0", "2024"},
      {"develop", "may", "2024"},
      {"develop", "5", "2024", "--sideways"},
      {"develop", "5", "2024", "6"},
      {"check"},
      {"check", "a", "b"},
      {"show"},
      {"-C"},
  };
  for (const std::vector<std::string>& args : cases) {
    std::string line;
    for (const auto& a : args) line += a + " ";
    const Ran r = RunCli(args);
    EXPECT_EQ(r.code, 2) << line;
    EXPECT_EQ(r.err.rfind("orsel-cli: ", 0), 0u) << line << r.err;
    EXPECT_NE(r.err.find("Usage: orsel-cli"), std::string::npos) << line << r.err;
    EXPECT_EQ(r.out, "") << line;
  }
  EXPECT_TRUE(fs::is_empty(Path("")));
}

TEST_F(Cli, AWordThatIsNoCommandIsNamedWithTheNearestCommand) {
  const struct {
    std::vector<std::string> args;
    const char* said;
  } cases[] = {
      {{"chek", "Mag2024.ORS"}, "orsel-cli: 'chek' is not a command (did you mean 'check'?); see orsel-cli --help\n"},
      {{"-C", "show", "shwo"}, "orsel-cli: 'shwo' is not a command (did you mean 'show'?); see orsel-cli --help\n"},
      {{"frobnicate"}, "orsel-cli: 'frobnicate' is not a command; see orsel-cli --help\n"},
  };
  for (const auto& c : cases) {
    const Ran r = RunCli(c.args);
    EXPECT_EQ(r.code, 2) << c.said;
    EXPECT_EQ(r.err, c.said);
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(Cli, HelpAndVersion) {
  const Ran help = RunCli({"--help"});
  EXPECT_EQ(help.code, 0);
  for (const char* s : {"Usage: orsel-cli [OPTIONS] SUBCOMMAND", "develop", "check", "show", "year", "-C DIR"})
    EXPECT_NE(help.out.find(s), std::string::npos) << s;
  const Ran sub = RunCli({"develop", "--help"});
  EXPECT_EQ(sub.code, 0);
  EXPECT_NE(sub.out.find("Usage: orsel-cli develop [OPTIONS] MONTH YEAR"), std::string::npos) << sub.out;
  EXPECT_NE(sub.out.find("--force"), std::string::npos);
  const Ran check = RunCli({"check", "--help"});
  EXPECT_EQ(check.code, 0);
  for (const char* code : {"0  nothing found: no day is short or over and no rule is broken", "1  the file could not be read",
                           "3  some day is short or over", "4  no day is short or over, but another rule is broken"})
    EXPECT_NE(check.out.find(code), std::string::npos) << check.out;
  const Ran year = RunCli({"year", "--help"});
  EXPECT_EQ(year.code, 0);
  for (const char* s : {"Usage: orsel-cli year [OPTIONS] YEAR", "--json", "--format xlsx|csv", "-o OUT", "--force"})
    EXPECT_NE(year.out.find(s), std::string::npos) << s << "\n" << year.out;
  EXPECT_EQ(RunCli({"year", "2026", "--json", "--format", "csv"}).code, 2) << "JSON or a file, not both";
  EXPECT_EQ(RunCli({"year", "2026", "-o", "x.csv"}).code, 2) << "-o needs --format";
  const Ran version = RunCli({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, std::string("orsel-cli ") + ORSEL_VERSION + "\n");
}

TEST_F(Cli, AFolderThatCannotBeEnteredIsAnError) {
  const Ran r = RunCli({"-C", Path("none"), "check", "Mag2024.ORS"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("cannot work in"), std::string::npos) << r.err;
}

// A developed May 2024 of 20 workers, as the program's development gives
// it; with a gap, the first worker on 7 May has no shift that day.
std::string DevelopedMay(bool gap = false) {
  MonthRows m;
  m.fig[0] = 20;
  // These figures go into the file and must agree with NAL, NBL and NCL below, from which the
  // cells are developed; if they differ, check would measure the rows against other needs.
  m.fig[1] = 6, m.fig[2] = 4, m.fig[3] = 3;
  LoadOptions();
  // The development runs in the test's own process on the core's global state, so the figures, the
  // totals, the month and the year must be set before Sviluppa.
  NT = 20, NAL = 6, NBL = 4, NCL = 3, NDL = 0;
  SommaTotali();
  MesCor = 5;
  AnnCor = 2024;
  Sviluppa(0);
  for (int r = 0; r < NT; ++r) {
    // Takes exactly 31 characters, one for each day of May.
    m.cells.emplace_back(L[r].tur, 31);
    m.names.emplace_back(L[r].nom);
  }
  if (gap) {
    // Index 6 is the 7th, a Tuesday. The search has no bound and relies on somebody working that
    // day, as the figures ask for.
    int r = 0;
    while (!Lavorativo(m.cells[r][6])) ++r;
    m.cells[r][6] = ' ';
  }
  return Crlf(m.Text());
}

// May 2024 for one worker on A from Monday to Friday: no rule broken; or
// with Sunday 5 worked, which no figure asks for.
std::string CleanMay(bool sunday_worked = false) {
  MonthRows m;
  m.fig[0] = 1;
  m.fig[1] = 1, m.fig[2] = 0, m.fig[3] = 0;
  m.fig[5] = 0, m.fig[6] = 0, m.fig[7] = 0;
  m.cells = {"\xB0" "AA \xB0" "AAAAA \xB0" "AAAAA \xB0" "AAAAA \xB0" "AAAAA \xB0" "AAAAA"};
  if (sunday_worked) m.cells[0][4] = 'A';
  return Crlf(m.Text());
}

TEST_F(Cli, CheckExitCodes) {
  const std::string may = DevelopedMay(), short7 = DevelopedMay(true);
  std::string cut = may.substr(0, may.find("Lavoratore 4 "));
  const struct {
    const char* what;
    std::string bytes;  // the file; none when empty
    int code;
    const char* says;   // on standard output, or standard error when the code is 1
  } cases[] = {
      {"a month that breaks no rule", CleanMay(), 0, "Giorni scoperti: nessuno\nGiorni in eccesso: nessuno\n\nRegole: nessuna violazione\n"},
      {"developed without April's file: Saturday 4's week is not judged", may, 0, "Regole: nessuna violazione\n"},
      {"a Sunday worked", CleanMay(true), 4, "Giorni scoperti: nessuno\nGiorni in eccesso: nessuno\n\nRegole ("},
      {"a blanked cell", short7, 3, "Giorni scoperti (1): 7\n"},
      {"missing", "", 1, "orsel-cli: Mag2024.ORS: no such file\n"},
      {"cut short", cut, 1, "orsel-cli: Mag2024.ORS: damaged at line 6: the file ends before the last worker line\n"},
      {"text for a figure", "5 2024\r\n20 6 x 3 0 2 2 2 0\r\n", 1, "damaged at line 2:"},
      {"month 13", "13 2024\r\n20 6 4 3 0 2 2 2 0\r\n", 1, "damaged at line 1: the month is not 1 to 12"},
  };
  for (const auto& c : cases) {
    if (!c.bytes.empty()) Write("Mag2024.ORS", c.bytes);
    const Ran r = RunCli({"-C", Path(""), "check", "Mag2024.ORS"});
    EXPECT_EQ(r.code, c.code) << c.what << "\n" << r.err;
    if (c.code == 1) {
      EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << ": " << r.err;
      EXPECT_EQ(r.out, "") << c.what;
    } else {
      EXPECT_EQ(r.out.rfind("Verifica: Maggio 2024\n", 0), 0u) << c.what << r.out;
      EXPECT_NE(r.out.find(c.says), std::string::npos) << c.what << r.out;
      EXPECT_EQ(r.err, "");
    }
    std::filesystem::remove(Path("Mag2024.ORS"));
  }
  std::filesystem::create_directory(Path("Giu2024.ORS"));
  const Ran dir = RunCli({"-C", Path(""), "check", "Giu2024.ORS"});
  EXPECT_EQ(dir.code, 1);
  EXPECT_EQ(dir.err, "orsel-cli: Giu2024.ORS: not a regular file but a folder\n");
}

// The folder's files, name by name, as bytes.
std::map<std::string, std::string> Files(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(dir)) files[e.path().filename().string()] = Slurp(e.path());
  return files;
}

// An Orsel.Cfg with text for a figure: a command that prints says so and
// goes on with the defaults as before, exit code and all; one that would
// write what the team decides writes nothing.
TEST_F(Cli, EveryCommandSaysADamagedConfigurationAndOnlyThoseThatWriteStop) {
  const std::string DAMAGED = "3 7 x 3 0 2 2 2 0\r\nA B C D L\r\n";
  const char* const SAID =
      "orsel-cli: Orsel.Cfg: damaged: text stands where the worker count or a figure belongs";
  Write("Mag2024.ORS", CleanMay(true));
  const struct {
    std::vector<std::string> args;
    bool writes;
  } cases[] = {
      {{"check", "Mag2024.ORS"}, false},
      {{"check", "Mag2024.ORS", "--json"}, false},
      {{"show", "Mag2024.ORS"}, false},
      {{"year", "2024"}, false},
      {{"year", "2024", "--json"}, false},
      {{"absence", "list"}, false},
      {{"rules"}, false},
      {{"develop", "6", "2024"}, true},
      {{"develop", "5", "2024", "--optimise", "--force"}, true},
      {{"cover", "Mag2024.ORS"}, true},
      {{"export", "Mag2024.ORS", "--format", "txt"}, true},
      {{"export", "Mag2024.ORS", "--format", "csv", "-o", "-"}, true},
      {{"year", "2024", "--format", "csv"}, true},
      {{"absence", "add", "Lavoratore 1", "03/05/2024", "F"}, true},
      {{"rules", "set", "riposo=12"}, true},
      {{"rules", "unset", "Lavoratore 1", "giorni"}, true},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"-C", Path("")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string line;
    for (const std::string& a : c.args) line += " " + a;
    SCOPED_TRACE(line);
    const Ran before = c.writes ? Ran{} : RunCli(args);
    Write("Orsel.Cfg", DAMAGED);
    const std::map<std::string, std::string> there = Files(Path(""));
    const Ran r = RunCli(args);
    if (c.writes) {
      EXPECT_EQ(r.code, 1);
      const bool develops = c.args[0] == "develop";
      EXPECT_EQ(r.err, std::string(SAID) + (develops ? "; nothing was developed\n" : "; nothing was written\n"));
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(Files(Path("")), there) << "nothing written";
    } else {
      EXPECT_EQ(r.code, before.code);
      EXPECT_EQ(r.out, before.out);
      EXPECT_EQ(r.err, std::string(SAID) + "; the defaults are used\n" + before.err);
    }
    fs::remove(Path("Orsel.Cfg"));
  }
}

// What is said for each way the file can fail.
TEST_F(Cli, AConfigurationThatCannotBeReadIsSaidWithItsReason) {
  Write("Mag2024.ORS", CleanMay());
  const struct {
    const char* name;
    std::function<void()> make;
    const char* said;
  } cases[] = {
      {"folder", [this] { fs::create_directory(Path("Orsel.Cfg")); },
       "orsel-cli: Orsel.Cfg: not a regular file but a folder; the defaults are used\n"},
      {"empty", [this] { Write("Orsel.Cfg", ""); },
       "orsel-cli: Orsel.Cfg: it ends before the worker count and the eight figures; the defaults are used for what "
       "it lacks\n"},
      {"two figures", [this] { Write("Orsel.Cfg", "3 7\r\n"); },
       "orsel-cli: Orsel.Cfg: it ends before the worker count and the eight figures; the defaults are used for what "
       "it lacks\n"},
  };
  for (const auto& c : cases) {
    c.make();
    const Ran r = RunCli({"-C", Path(""), "show", "Mag2024.ORS"});
    EXPECT_EQ(r.code, 0) << c.name;
    EXPECT_EQ(r.err, c.said) << c.name;
    EXPECT_NE(r.out.find("Maggio 2024"), std::string::npos) << c.name;
    fs::remove_all(Path("Orsel.Cfg"));
  }
}

// Names and letters come out as UTF-8; the letters are the folder's.
TEST_F(Cli, CheckPrintsCodePage437AsUtf8WithTheFoldersLetters) {
  MonthRows m;
  m.fig[0] = 2;
  m.fig[1] = 1, m.fig[2] = 0, m.fig[3] = 0;
  m.fig[5] = 1, m.fig[6] = 0, m.fig[7] = 0;
  m.names = {"Nicol\x85", "Fran\x87ois"};
  // The literals are split after \xB0 because F is a hexadecimal digit and would be read as part
  // of the escape. The first row works 2 to 4 and 6 to 11 May: nine days, two of them Saturdays (4
  // and 11), six in a row at most. Nobody works from the 13th on, so check ends with 3.
  m.cells = {std::string("\xB0") + "MMM\xB0MMMMMM\xB0", std::string("\xB0") + "FFF\xB0"};
  Write("Mag2024.ORS", Crlf(m.Text()));
  std::string cfg = Config(2);
  cfg.replace(cfg.find("A B C D L"), 9, "M P N X F");
  Write("Orsel.Cfg", cfg);
  const Ran r = RunCli({"-C", Path(""), "check", "Mag2024.ORS"});
  EXPECT_EQ(r.code, 3) << r.err;
  // The name column is padded by characters, not bytes: the accented letter takes two bytes in
  // UTF-8 but one place, so 6 letters and 11 blanks fill the same 17 places as 8 and 9 in the next
  // row.
  EXPECT_NE(r.out.find("Nicol\xC3\xA0" + std::string(11, ' ') + "  9  0  2  9  6\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Fran\xC3\xA7ois" + std::string(9, ' ') + "  0  3  0  0  0\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Nome" + std::string(15, ' ') + "M  F Sa Lv Fi\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("F liberi, Sa sabati lavorati,\nLv giorni lavorati, Fi i pi\xC3\xB9 di fila\n"), std::string::npos);
}

// A letter code page 437 lacks, in a file an editor saved as UTF-8, is
// spelt as a typed one is (Ł as L, œ as oe) by every reader of the
// statically linked orsel-cli as by the window: the configuration, a month
// file, the absences file.
TEST_F(Cli, LettersCodePage437LacksAreSpeltAsTypedNamesAreInEveryReader) {
  std::string cfg = Config(3);
  cfg.replace(cfg.find("Nome 1"), 6, "\xC5\x81ukasz");
  cfg.replace(cfg.find("Nome 2"), 6, "C\xC5\x93ur \xE2\x82\xAC");
  Write("Orsel.Cfg", cfg);
  Write("Assenze.txt", "\xC5\x81ukasz;03/05/2024;;F\r\n");
  const Ran r = RunCli({"-C", Path(""), "develop", "5", "2024"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::string may = Read("Mag2024.ORS");
  EXPECT_NE(may.find("\r\nLukasz           "), std::string::npos) << may;
  EXPECT_NE(may.find("\r\nCoeur EUR        "), std::string::npos) << may;
  EXPECT_EQ(may[may.find("\r\nLukasz") + 2 + 17 + 2], 'F') << "3 May: Lukasz's holiday";

  MonthRows m;
  m.fig[0] = 1;
  m.names = {"\xC5\xBD" "ofie \xC5\x81"};
  m.cells = {"\xC2\xB0" "AB"};
  Write("Giu2024.ORS", Crlf(m.Text()));
  const Ran shown = RunCli({"-C", Path(""), "show", "Giu2024.ORS"});
  EXPECT_EQ(shown.code, 0) << shown.err;
  EXPECT_NE(shown.out.find("\nZofie L "), std::string::npos) << shown.out;
}

TEST_F(Cli, ShowPrintsTheGridAndColoursOnlyATerminal) {
  MonthRows m;
  m.mese = 2;
  m.fig[0] = 2;
  m.names = {"Nicol\x85", "Bianchi"};
  m.cells = {"AB\xB0\xB0", "L C\xB0"};
  Write("Feb2024.ORS", Crlf(m.Text()));
  const Ran r = RunCli({"-C", Path(""), "show", "Feb2024.ORS"});
  EXPECT_EQ(r.code, 0) << r.err;
  const std::string pad(18, ' ');
  // Names take 18 places and a day two. The tens start after nine more days, hence 18 further
  // blanks; February 2024 has 29 days and begins on a Thursday (G). Blanks after the last filled
  // day are dropped, while the empty 2nd of the second worker keeps its place.
  EXPECT_EQ(r.out, "Febbraio 2024\n" + pad + std::string(18, ' ') + "1 1 1 1 1 1 1 1 1 1 2 2 2 2 2 2 2 2 2 2\n" +
                       pad + "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9\n" + pad +
                       "G V S D L M M G V S D L M M G V S D L M M G V S D L M M G\n"
                       "Nicol\xC3\xA0" + std::string(12, ' ') + "A B \xE2\x96\x91 \xE2\x96\x91\n"
                       "Bianchi" + std::string(11, ' ') + "L   C \xE2\x96\x91\n");
  EXPECT_EQ(r.out.find('\033'), std::string::npos);

  const Ran tty = RunCliOnTerminal({"-C", Path(""), "show", "Feb2024.ORS"});
  EXPECT_EQ(tty.code, 0);
  // Bright yellow marks the Saturday and red the Sunday, in the heading and in the cells below it.
  // The pieces searched for lie within one line, since a terminal turns a line feed into CR LF.
  EXPECT_NE(tty.out.find("\033[93mS\033[0m \033[31mD\033[0m"), std::string::npos) << tty.out;  // 3 and 4 February
  EXPECT_NE(tty.out.find("\033[93m\xE2\x96\x91\033[0m \033[31m\xE2\x96\x91\033[0m"), std::string::npos);
}

// The commands that write the folder's files take the window's lock: with
// a window holding it they refuse and write nothing, unless told to go on.
TEST_F(Cli, DevelopAndExportRefuseWhileAWindowHoldsTheFolder) {
  const std::string may = DevelopedMay();
  const struct {
    const char* what;
    std::vector<std::string> args;
    const char* writes;
  } cases[] = {
      {"develop", {"develop", "6", "2024"}, "Giu2024.ORS"},
      {"export", {"export", "Mag2024.ORS", "--format", "txt"}, "Mag2024.TXT"},
  };
  for (const auto& c : cases) {
    Write("Mag2024.ORS", may);
    std::vector<std::string> args = {"-C", Path("")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // What the window holds while it runs: a shared lock on the folder.
    const int window = ::open(Path("").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(window, LOCK_SH), 0);
    const Ran refused = RunCli(args);
    EXPECT_EQ(refused.code, 1) << c.what;
    EXPECT_NE(refused.err.find("Orsel \xC3\xA8 aperto in questa cartella"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("--even-if-open"), std::string::npos) << refused.err;
    EXPECT_EQ(refused.out, "") << c.what;
    EXPECT_EQ(Listing(Path("")), std::vector<std::string>{"Mag2024.ORS"}) << c.what;

    args.push_back("--even-if-open");
    const Ran anyway = RunCli(args);
    EXPECT_EQ(anyway.code, 0) << c.what << anyway.err;
    EXPECT_TRUE(fs::exists(Path(c.writes))) << c.what;
    ::close(window);
    fs::remove(Path(c.writes));
    args.pop_back();
    const Ran alone = RunCli(args);
    EXPECT_EQ(alone.code, 0) << c.what << alone.err;
    EXPECT_TRUE(fs::exists(Path(c.writes))) << c.what;
    fs::remove(Path(c.writes));
  }
}

// Something in the place of a file the program reads is said for what it
// is, never taken for no file: an Assenze.txt that is a pipe, a folder or
// a loop of links stops what would go without its absences (or is named
// where the command goes on without them), and a month file that is a loop
// is not "no such file".
TEST_F(Cli, WhatStandsInAFilesPlaceIsSaid) {
  Write("Mag2024.ORS", DevelopedMay());
  const struct {
    const char* what;
    std::function<void()> make;
    const char* says;
  } kinds[] = {
      {"pipe", [this] { ::mkfifo(Path("Assenze.txt").c_str(), 0644); }, "not a regular file but a pipe"},
      {"folder", [this] { fs::create_directory(Path("Assenze.txt")); }, "not a regular file but a folder"},
      {"loop", [this] { fs::create_symlink("Assenze.txt", Path("Assenze.txt")); },
       "not a regular file but a loop of symbolic links"},
  };
  const struct {
    std::vector<std::string> args;
    int code;
    const char* then;  // what follows the reason
  } commands[] = {
      {{"develop", "6", "2024"}, 1, ""},
      {{"export", "Mag2024.ORS", "--format", "csv"}, 1, "; nothing was written"},
      {{"year", "2024", "--format", "csv"}, 1, "; nothing was written"},
      {{"year", "2024"}, 0, "; summed up without absences"},
      {{"check", "Mag2024.ORS"}, 0, "; checked without absences"},
  };
  for (const auto& k : kinds) {
    k.make();
    for (const auto& c : commands) {
      std::vector<std::string> args = c.args;
      args.insert(args.begin(), {"-C", Path("")});
      const Ran r = RunCli(args);
      EXPECT_EQ(r.code, c.code) << k.what << " " << c.args[0] << ": " << r.err;
      EXPECT_NE(r.err.find(std::string("Assenze.txt: ") + k.says + c.then), std::string::npos)
          << k.what << " " << c.args[0] << ": " << r.err;
    }
    EXPECT_EQ(Listing(Path("")), (std::vector<std::string>{"Assenze.txt", "Mag2024.ORS"})) << k.what;
    fs::remove(Path("Assenze.txt"));
  }
  fs::create_symlink("Giu2024.ORS", Path("Giu2024.ORS"));
  const Ran loop = RunCli({"-C", Path(""), "check", "Giu2024.ORS"});
  EXPECT_EQ(loop.code, 1);
  EXPECT_EQ(loop.err, "orsel-cli: Giu2024.ORS: not a regular file but a loop of symbolic links\n");
}

// Each command that writes takes the lock of the folder it writes in, also
// when it runs from another: with a window open there it writes nothing.
TEST_F(Cli, EveryWriterTakesTheLockOfTheFolderItWritesIn) {
  const std::string may = DevelopedMay();
  fs::create_directory(Path("lb"));
  Write("Mag2024.ORS", may);
  Write("lb/Mag2024.ORS", may);
  Write("Assenze.txt", "Lavoratore 1;01/05/2024;31/05/2024;M\r\n");
  const int window = ::open(Path("lb").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(::flock(window, LOCK_SH), 0);
  const std::vector<std::string> cases[] = {
      {"cover", "lb/Mag2024.ORS"},
      {"export", "lb/Mag2024.ORS", "--format", "csv", "-o", "lb/turni.csv"},
      {"export", "Mag2024.ORS", "--format", "ics", "-o", "lb/calendari"},
      {"year", "2024", "--format", "csv", "-o", "lb/anno.csv"},
  };
  for (std::vector<std::string> args : cases) {
    const std::string what = args[0] + " " + args[1];
    args.insert(args.begin(), {"-C", Path("")});
    const Ran r = RunCli(args);
    EXPECT_EQ(r.code, 1) << what << ": " << r.err;
    EXPECT_NE(r.err.find("orsel-cli: lb: Orsel \xC3\xA8 aperto in questa cartella; nothing was done"),
              std::string::npos)
        << what << ": " << r.err;
  }
  EXPECT_EQ(Listing(Path("lb")), std::vector<std::string>{"Mag2024.ORS"});
  EXPECT_EQ(Read("lb/Mag2024.ORS"), may);
  ::close(window);
  const Ran alone = RunCli({"-C", Path(""), "cover", "lb/Mag2024.ORS"});
  EXPECT_EQ(alone.code, 0) << alone.err;
  EXPECT_NE(Read("lb/Mag2024.ORS"), may);
}

// A second orsel-cli is told who holds the folder: another orsel-cli,
// which it waits for a moment, not a window.
TEST_F(Cli, ASecondOrselCliWaitsForTheFirstAndSaysWhoHoldsTheFolder) {
  Write("Mag2024.ORS", DevelopedMay());
  int ready[2], release[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t first = ::fork();
  if (first == 0) {
    ::close(ready[0]);
    ::close(release[1]);
    platform::lock_folder(Path(""), platform::LockRole::command_line);
    (void)!::write(ready[1], "r", 1);
    char c;
    (void)!::read(release[0], &c, 1);  // until the test lets go
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(release[0]);
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  const Ran told = RunCli({"-C", Path(""), "develop", "6", "2024"});
  EXPECT_EQ(told.code, 1);
  EXPECT_NE(told.err.find("un altro orsel-cli sta scrivendo in questa cartella; nothing was done"), std::string::npos)
      << told.err;
  EXPECT_FALSE(Exists("Giu2024.ORS"));

  // One that the first makes way for goes on.
  std::vector<std::string> args = {"-C", Path(""), "develop", "6", "2024"};
  std::vector<char*> argv = Argv(args);
  const pid_t second = ::fork();
  if (second == 0) {
    ::close(release[1]);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(release[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(second, &status, 0), second);
  ::waitpid(first, nullptr, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(Exists("Giu2024.ORS"));
  ::close(ready[0]);
}

// Alone in the folder, develop first finishes a save into a hard-linked
// month file that was cut off, and says so.
TEST_F(Cli, DevelopFinishesACutOffSaveAndSaysSo) {
  const std::string may = DevelopedMay();
  Write("Mag2024.ORS", may.substr(0, 300) + "torn");
  fs::create_hard_link(Path("Mag2024.ORS"), Path("Copia.ORS"));
  Write(".Mag2024.ORS.whole", dos::testing::whole_copy_for(Path("Mag2024.ORS").c_str(), may));
  const Ran r = RunCli({"-C", Path(""), "develop", "6", "2024"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("orsel-cli: Mag2024.ORS: a save cut off was finished\n"), std::string::npos) << r.err;
  EXPECT_EQ(Read("Mag2024.ORS"), may);
  EXPECT_EQ(Read("Copia.ORS"), may);
  EXPECT_FALSE(fs::exists(Path(".Mag2024.ORS.whole")));
}

// A command alone in the folder it writes in sweeps the temporaries that
// killed writes of the program left there long ago; a fresh one (a write
// that may still go on) and anything not the program's stay.
TEST_F(Cli, AWriterAloneInItsFolderSweepsTheTemporariesOfKilledWrites) {
  Write("Mag2024.ORS", DevelopedMay());
  for (const char* name : {".Mag2024.ORS.Ab12Cd", ".Assenze.txt.x9Y8z7", ".notes.txt.Qw3Er4", ".Giu2024.ORS.Zz9Zz9"}) {
    Write(name, "torn");
    if (std::string(name) != ".Giu2024.ORS.Zz9Zz9")
      fs::last_write_time(Path(name), fs::file_time_type::clock::now() - std::chrono::minutes(5));
  }
  const Ran r = RunCli({"-C", Path(""), "absence", "add", "Lavoratore 1", "03/05/2024", "F"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Listing(Path("")), (std::vector<std::string>{".Giu2024.ORS.Zz9Zz9", ".notes.txt.Qw3Er4", "Assenze.txt",
                                                         "Mag2024.ORS"}));
}

// A failed write of standard output is the command's failure, as for the
// system's own tools.
// A failed write of standard output is the command's failure, as for the
// system's own tools; and a command that fails to tell what it did has
// done nothing: the files it wrote never take their names.
TEST_F(Cli, AFullStandardOutputEndsWithOneAndSaysSo) {
  Write("Mag2024.ORS", DevelopedMay());
  Write("Assenze.txt", "Lavoratore 1;02/05/2024;;M\r\n");
  const std::vector<std::string> before = Listing(Path(""));
  const std::string may = Read("Mag2024.ORS"), book = Read("Assenze.txt");
  const struct {
    const char* args;
    bool writes;
  } cases[] = {
      {"show Mag2024.ORS", false},
      {"check Mag2024.ORS", false},
      {"--help", false},
      {"develop 6 2024", true},
      {"export Mag2024.ORS --format txt", true},
      {"export Mag2024.ORS --format ics", true},
      {"year 2024 --format csv", true},
      {"absence add Lavoratore\\ 2 03/05/2024 F", true},
      {"cover Mag2024.ORS", true},
  };
  for (const auto& c : cases) {
    const std::string cmd =
        std::string(ORSEL_CLI) + " -C '" + Path("") + "' " + c.args + " 2>&1 >/dev/full; echo \"exit $?\"";
    std::string out;
    ASSERT_EQ(support::Shell(cmd, out), 0) << c.args;
    const std::string said = std::string("orsel-cli: write error: No space left on device") +
                             (c.writes ? "; nothing was written\n" : "\n");
    EXPECT_NE(out.find(said), std::string::npos) << c.args << ": " << out;
    EXPECT_NE(out.find("exit 1\n"), std::string::npos) << c.args << ": " << out;
    EXPECT_EQ(Listing(Path("")), before) << c.args << ": nothing new, not even a temporary";
    EXPECT_EQ(Read("Mag2024.ORS"), may) << c.args;
    EXPECT_EQ(Read("Assenze.txt"), book) << c.args;
  }
}

TEST(CliManual, RendersWithoutWarnings) {
  // The order of the redirections matters: standard error first takes the place of the captured
  // output, then the rendered page is thrown away. The other way round the warnings would be lost
  // too.
  const std::string cmd = std::string("LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l '") + ORSEL_CLI_MANUAL +
                          "' 2>&1 >/dev/null";
  std::string warnings;
  EXPECT_EQ(support::Shell(cmd, warnings), 0);
  EXPECT_EQ(warnings, "");
}

}  // namespace
}  // namespace apptest
