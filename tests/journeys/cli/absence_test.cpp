// Assenze.txt from both sides: the window's development and orsel-cli
// develop honour it alike and both tell a file that cannot stand; orsel-cli
// absence keeps it, and cover mends a developed month under the folder lock.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "rota/app/absence_notices.h"
#include "tests/journeys/app/journey.h"
#include "tests/support/month.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

using support::Ran;

Ran RunCli(std::vector<std::string> args) {
  args.insert(args.begin(), ORSEL_CLI);
  return support::Run(args);
}

// 12 workers "Nome 1".. in May 2024 (the 6th a Monday); Nome 2 on holiday
// for a week, Nome 3 ill for a day, Nome 4 asking for a Friday.
const std::string ABSENCES =
    "# maggio\r\nNome 2;06/05/2024;10/05/2024;F\r\nNome 3;2024-05-15;;M\r\nNome 4;17/05/2024;;R\r\n";

// The cells of row r in a month file as the program writes it.
std::string Cells(const std::string& file, int r) {
  std::size_t at = 0;
  for (int line = 0; line < r + 2; ++line) at = file.find('\n', at) + 1;
  return file.substr(at + 17, 31);
}

class Absences : public Journey, public ::testing::WithParamInterface<int> {};

TEST_P(Absences, DevelopHonoursTheFileAsTheWindowDoes) {
  const int mode = GetParam();
  fs::create_directory(Path("cli"));
  for (const std::string dir : {"", "cli/"}) {
    Write(dir + "Orsel.Cfg", Config(12));
    Write(dir + "Assenze.txt", ABSENCES);
  }
  const std::string develop = mode ? at::Menu(2, 3) : DEVELOP;
  EXPECT_EQ(Play(develop + SAVE + "Enter\nwait 20\n"), platform::headless::SCRIPT_END);
  const std::string saved = Read("Mag2024.ORS");
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(Cells(saved, 1).substr(5, 5), "FFFFF");
  EXPECT_EQ(Cells(saved, 2)[14], 'M');

  std::vector<std::string> args = {"-C", Path("cli"), "develop", "5", "2024"};
  if (mode) args.push_back("--cond");
  const Ran r = RunCli(args);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Read("cli/Mag2024.ORS"), saved);
  EXPECT_EQ(Read("cli/Assenze.txt"), ABSENCES) << "the file is only read";
}

INSTANTIATE_TEST_SUITE_P(BothModes, Absences, ::testing::Values(0, 1));

// A kind letter that is a shift's: the window says so when it starts, when
// it reads the configuration again and before developing, and develops without the file's absences; orsel-cli
// develop says it with the line and the rule, and writes nothing.
TEST_F(Journey, AFileThatCannotStandIsToldAndNotApplied) {
  fs::create_directory(Path("plain"));
  Write("plain/Orsel.Cfg", Config(12));
  ASSERT_EQ(RunCli({"-C", Path("plain"), "develop", "5", "2024"}).code, 0);

  Write("Orsel.Cfg", Config(12));
  Write("Assenze.txt", "A;Assente\r\nNome 2;06/05/2024;10/05/2024;A\r\n");
  const std::string script = "wait 20\nsnap start.png\nEsc\n" + at::Menu(1, 2) + "wait 20\nsnap config.png\nEsc\n" +
                             DEVELOP + "wait 20\nsnap develop.png\nEsc\n" + SAVE + "Enter\nwait 20\n";
  EXPECT_EQ(Play(script), platform::headless::SCRIPT_END);
  for (const char* snap : {"start.png", "config.png", "develop.png"})
    EXPECT_TRUE(Uniform(Snap(snap), {143, 148, 146, 351}, 15)) << snap << ": the viewer's white page";
  EXPECT_EQ(Read("Mag2024.ORS"), Read("plain/Mag2024.ORS"));

  fs::remove(Path("Mag2024.ORS"));
  const Ran r = RunCli({"-C", Path(""), "develop", "5", "2024"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("Assenze.txt: line 1: the kind letter 'A' is shift A's letter"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("nothing was developed"), std::string::npos) << r.err;
  EXPECT_FALSE(Exists("Mag2024.ORS"));
}

TEST_F(Journey, AbsenceAddCreatesTheFileWithLettersOffTheShifts) {
  std::string cfg = Config(3);
  cfg.replace(cfg.find("A B C D L"), 9, "M P N X F");
  Write("Orsel.Cfg", cfg);
  const Ran r = RunCli({"-C", Path(""), "absence", "add", "Nome 1", "03/05/2024", "A"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("Assenze.txt: created with the kinds A Ferie B Malattia C Permesso R Riposo richiesto"),
            std::string::npos)
      << r.out;
  for (const char* moved : {"F -> A (Ferie)", "M -> B (Malattia)", "P -> C (Permesso)"})
    EXPECT_NE(r.out.find(moved), std::string::npos) << moved << "\n" << r.out;
  const std::string file = Read("Assenze.txt");
  for (const char* line : {"\r\nA;Ferie\r\n", "\r\nB;Malattia\r\n", "\r\nC;Permesso\r\n",
                           "\r\nR;Riposo richiesto;richiesta\r\n", "\r\nNome 1;03/05/2024;;A\r\n"})
    EXPECT_NE(file.find(line), std::string::npos) << line;
}

TEST_F(Journey, AbsenceAddListAndRemove) {
  Write("Orsel.Cfg", Config(3));
  Write("Assenze.txt", "# tenuto\r\nNome 2;06/05/2024;10/05/2024;F\r\n");
  const struct {
    std::vector<std::string> args;
    int code;
    const char* out;  // the whole of standard output
    const char* err;  // a part of standard error
  } steps[] = {
      {{"absence", "add", "Nome 3", "2024-05-30", "02/06/2024", "M"}, 0,
       "Assenze.txt: added Nome 3           30/05/2024 02/06/2024 M Malattia\n", ""},
      {{"absence", "add", "Nessuno", "01/06/2024", "P"}, 0,
       "Assenze.txt: added Nessuno          01/06/2024 01/06/2024 P Permesso\n",
       "Assenze.txt: line 4: \"Nessuno\" is the name of no worker"},
      {{"absence", "list", "6", "2024"}, 0,
       "Nome 3           30/05/2024 02/06/2024 M Malattia\nNessuno          01/06/2024 01/06/2024 P Permesso\n", ""},
      {{"absence", "add", "Nome 1", "01/06/2024", "Z"}, 1, "", "no kind has the letter Z"},
      {{"absence", "add", "Nome 1", "31/06/2024", "F"}, 2, "", "31/06/2024 is not a date"},
      {{"absence", "add", "Nome 1", "05/06/2024", "01/06/2024", "F"}, 2, "", "is before the first"},
      {{"absence", "remove", "Nome 2", "06/05/2024"}, 1, "", "holds no absence of Nome 2 from 06/05/2024 to 06/05/2024"},
      {{"absence", "remove", "Nome 2", "06/05/2024", "10/05/2024"}, 0,
       "Assenze.txt: removed Nome 2 06/05/2024 10/05/2024\n", ""},
      {{"absence", "remove", "Nessuno", "2024-06-01"}, 0, "Assenze.txt: removed Nessuno 01/06/2024 01/06/2024\n", ""},
      {{"absence", "list"}, 0, "Nome 3           30/05/2024 02/06/2024 M Malattia\n", ""},
      {{"absence", "list", "6"}, 2, "", "MONTH requires YEAR"},
  };
  for (const auto& s : steps) {
    std::vector<std::string> args = {"-C", Path("")};
    args.insert(args.end(), s.args.begin(), s.args.end());
    const Ran r = RunCli(args);
    std::string line;
    for (const auto& a : s.args) line += a + " ";
    EXPECT_EQ(r.code, s.code) << line << r.err;
    EXPECT_EQ(r.out, s.out) << line;
    EXPECT_NE(r.err.find(s.err), std::string::npos) << line << r.err;
  }
  EXPECT_EQ(Read("Assenze.txt"), "# tenuto\r\nNome 3;30/05/2024;02/06/2024;M\r\n");
}

// Fifteen of the default team ask for Tuesday 12 January 2027 off: the
// development grants what the day can spare once its week's Saturday has
// given the free days, and the check finds no day short or over and no rule
// broken (the first Saturday's week begins in December, which has no file).
TEST_F(Journey, RequestsLeaveNoDayShort) {
  for (int r = 1; r <= 15; ++r) {
    const Ran add = RunCli({"-C", Path(""), "absence", "add", "Lavoratore " + std::to_string(r), "12/01/2027", "R"});
    ASSERT_EQ(add.code, 0) << add.err;
  }
  const Ran developed = RunCli({"-C", Path(""), "develop", "1", "2027"});
  ASSERT_EQ(developed.code, 0) << developed.err;
  const Ran checked = RunCli({"-C", Path(""), "check", "Gen2027.ORS"});
  EXPECT_EQ(checked.code, 0) << checked.out;
  EXPECT_NE(checked.out.find("Giorni scoperti: nessuno"), std::string::npos) << checked.out;
}

// A Ctrl-Z inside the file hides nothing: develop, cover and every change
// say where it is and stop; the file and the folder stay as they were.
TEST_F(Journey, ACtrlZInsideTheFileStopsEveryCommandThatWouldUseOrRewriteIt) {
  Write("Orsel.Cfg", Config(12));
  ASSERT_EQ(RunCli({"-C", Path(""), "develop", "4", "2024"}).code, 0);
  const std::string book = "# maggio\r\nNome 2;06/05/2024;10/05/2024;F\r\n\x1A# dopo\r\nNome 3;2024-05-15;;M\r\n";
  Write("Assenze.txt", book);
  const std::vector<std::vector<std::string>> commands = {
      {"develop", "5", "2024"},
      {"absence", "add", "Nome 4", "17/05/2024", "F"},
      {"absence", "remove", "Nome 2", "06/05/2024", "10/05/2024"},
      {"absence", "add", "Nome 4", "17/05/2024", "F"},
      {"absence", "list"},
      {"cover", "Apr2024.ORS"},
  };
  const std::string april = Read("Apr2024.ORS");
  for (std::vector<std::string> args : commands) {
    const std::string what = args[0] + " " + args[1];
    args.insert(args.begin(), {"-C", Path("")});
    const Ran r = RunCli(args);
    EXPECT_EQ(r.code, 1) << what << ": " << r.err;
    EXPECT_NE(r.err.find("Assenze.txt: line 3: a Ctrl-Z (an end-of-file mark) inside the file"), std::string::npos)
        << what << ": " << r.err;
  }
  EXPECT_EQ(Read("Assenze.txt"), book);
  EXPECT_FALSE(Exists("Mag2024.ORS"));
  EXPECT_EQ(Read("Apr2024.ORS"), april);
}

// A UTF-8 file with one line in code page 437: read as UTF-8, that line
// told and read as code page 437; develop honours every line, and absence
// add leaves the bytes of the other lines as they were.
TEST_F(Journey, AnAlmostUtf8FileIsReadAsUtf8AndKeptByteForByte) {
  std::string cfg = Config(3);
  cfg.replace(cfg.find("Nome 1"), 6, "N\x95la");
  cfg.replace(cfg.find("Nome 2"), 6, "Ren\x82");
  Write("Orsel.Cfg", cfg);
  const std::string book = "# ferie \xC3\xA8\r\nN\xC3\xB2la;06/05/2024;10/05/2024;F\r\nRen\x82;2024-05-15;;M\r\n";
  Write("Assenze.txt", book);
  const Ran r = RunCli({"-C", Path(""), "develop", "5", "2024"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "orsel-cli: Assenze.txt: line 3: not UTF-8: read as code page 437\n");
  const std::string may = Read("Mag2024.ORS");
  EXPECT_EQ(Cells(may, 0).substr(5, 5), "FFFFF");
  EXPECT_EQ(Cells(may, 1)[14], 'M');
  const Ran add = RunCli({"-C", Path(""), "absence", "add", "N\xC3\xB2la", "20/05/2024", "P"});
  EXPECT_EQ(add.code, 0) << add.err;
  EXPECT_EQ(Read("Assenze.txt"), book + "N\xC3\xB2la;20/05/2024;;P\r\n");
}

// A name no line of the file could hold is refused as the window refuses
// it, in an empty folder as beside a file of kinds alone: exit 2, the
// reason, nothing written.
TEST_F(Journey, AbsenceAddRefusesANameTheFileCannotHold) {
  const char* const names[] = {"A;B", "#Hash", "  #x", "Riga\nnuova", "Fine\x1A" "file", "   "};
  for (const bool kinds : {false, true}) {
    if (kinds) Write("Assenze.txt", "F;Ferie\r\nM;Malattia\r\n");
    for (const char* name : names) {
      const Ran r = RunCli({"-C", Path(""), "absence", "add", name, "05/01/2027", "F"});
      EXPECT_EQ(r.code, 2) << name << ": " << r.err;
      EXPECT_TRUE(r.err.find("cannot stand in Assenze.txt") != std::string::npos ||
                  r.err.find("the name is empty") != std::string::npos)
          << name << ": " << r.err;
      EXPECT_EQ(r.out, "") << name;
      if (kinds)
        EXPECT_EQ(Read("Assenze.txt"), "F;Ferie\r\nM;Malattia\r\n") << name;
      else
        EXPECT_FALSE(Exists("Assenze.txt")) << name;
    }
  }
}

// The same absence added again is already there: nothing is written, and
// a command retried does no harm.
TEST_F(Journey, AbsenceAddOfALineAlreadyThereWritesNothing) {
  Write("Orsel.Cfg", Config(3));
  const std::vector<std::string> add = {"-C", Path(""), "absence", "add", "Nome 2", "06/05/2024", "10/05/2024", "F"};
  ASSERT_EQ(RunCli(add).code, 0);
  const std::string once = Read("Assenze.txt");
  const Ran again = RunCli(add);
  EXPECT_EQ(again.code, 0) << again.err;
  EXPECT_EQ(again.out, "Assenze.txt: already there, line 8: Nome 2           06/05/2024 10/05/2024 F Ferie\n");
  EXPECT_EQ(Read("Assenze.txt"), once);
  const Ran other = RunCli({"-C", Path(""), "absence", "add", "Nome 2", "06/05/2024", "10/05/2024", "M"});
  EXPECT_EQ(other.code, 0) << other.err;
  EXPECT_NE(Read("Assenze.txt"), once) << "another kind on the same days is another line";
}

TEST_F(Journey, CoverMendsTheMonthFileUnderTheFolderLock) {
  const int weekday[4] = {3, 2, 1, 0}, saturday[4] = {1, 1, 1, 0};
  Write("Orsel.Cfg", Config(12, weekday, saturday));
  ASSERT_EQ(RunCli({"-C", Path(""), "develop", "5", "2024"}).code, 0);
  const std::string developed = Read("Mag2024.ORS");
  const std::string row0 = Cells(developed, 0);
  int day = 6;  // a Monday-to-Friday on which Nome 1 works
  while ((day - 6) % 7 >= 5 || row0[day - 1] == ' ' || row0[day - 1] == 'L') ++day;
  char date[24];
  std::snprintf(date, sizeof date, "%02d/05/2024", day);
  ASSERT_EQ(RunCli({"-C", Path(""), "absence", "add", "Nome 1", date, "M"}).code, 0);

  // While a window holds the folder, nothing is written.
  {
    const int fd = ::open(Path("").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(fd, LOCK_SH), 0);
    const Ran held = RunCli({"-C", Path(""), "cover", "Mag2024.ORS"});
    EXPECT_EQ(held.code, 1);
    EXPECT_NE(held.err.find("in questa cartella; nothing was done"), std::string::npos) << held.err;
    EXPECT_EQ(Read("Mag2024.ORS"), developed);
    const std::string book = Read("Assenze.txt");
    for (std::vector<std::string> args : {std::vector<std::string>{"add", "Nome 2", date, "F"},
                                          std::vector<std::string>{"remove", "Nome 1", date}}) {
      args.insert(args.begin(), {"-C", Path(""), "absence"});
      EXPECT_EQ(RunCli(args).code, 1) << args[3];
    }
    EXPECT_EQ(Read("Assenze.txt"), book);
    ::close(fd);
  }

  const Ran r = RunCli({"-C", Path(""), "cover", "Mag2024.ORS"});
  EXPECT_EQ(r.code, 0) << r.err;
  const std::string covered = Read("Mag2024.ORS");
  EXPECT_EQ(Cells(covered, 0)[day - 1], 'M');
  int substitute = -1;
  for (int w = 1; w < 12; ++w)
    if (Cells(covered, w) != Cells(developed, w)) substitute = w;
  ASSERT_GE(substitute, 1);
  EXPECT_EQ(Cells(covered, substitute)[day - 1], row0[day - 1]);
  EXPECT_EQ(r.out, std::string(date) + " Nome 1: " + row0[day - 1] + " -> M, Nome " + std::to_string(substitute + 1) +
                       " takes " + row0[day - 1] + "\n");

  const Ran again = RunCli({"-C", Path(""), "cover", "Mag2024.ORS"});
  EXPECT_EQ(again.code, 0);
  EXPECT_EQ(again.out, "Mag2024.ORS: no absence to cover\n");
  EXPECT_EQ(Read("Mag2024.ORS"), covered);
}

// What the window shows: each notice with its line, cut to the viewer's
// width, and whether the absences are left out.
TEST_F(Journey, TheWindowsLinesAboutTheFile) {
  const Month m = support::MakeMonth({.cells = {""}, .names = {"Nome 1"}, .developed = false});
  auto lines = [&](const std::string& text) {
    Write("Assenze.txt", text);
    Result<AbsenceBook> b = AbsenceBook::Read(Path("Assenze.txt").c_str());
    EXPECT_TRUE(b.ok());
    return AbsenceNoticeLines(*b, m);
  };
  EXPECT_TRUE(lines("Nome 1;01/05/2024;;F\r\n").empty());
  const std::vector<std::string> told = lines("Nessuno;01/05/2024;;F\r\n");
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0], "Assenze.txt riga 1: \"Nessuno\" non \x8a il");
  EXPECT_EQ(told[1], "  nome di nessun lavoratore");
  const std::vector<std::string> broken = lines("# c\r\nNome 1;31/04/2024;;F\r\nB;Bis\r\n");
  for (const std::string& l : broken) EXPECT_LE(l.size(), 42u) << l;
  ASSERT_GE(broken.size(), 4u);
  EXPECT_EQ(broken[0].rfind("Assenze.txt riga 2: il primo giorno non \x8a", 0), 0u) << broken[0];
  EXPECT_EQ(broken.back(), "Le assenze del file non sono applicate.");
  // Every notice is told in Italian: each row a kind of notice.
  const struct {
    const char* file;
    const char* says;
  } italian[] = {
      {"Nome 1;01/05/2024;;Q\r\n", "nessun tipo ha la lettera 'Q'"},
      {"A;Assenza\r\n", "la lettera 'A' del tipo \x8a la lettera del turno A"},
      {"Nome 1;01/05/2024;;F;X\r\n", "una riga \x8a un tipo"},
      {"Nome 1;01/05/2024\r\n", "la lettera di un tipo \x8a un solo carattere"},
      {"Nome 1;01/05/2024;;F\r\n\x1A#\r\n", "un Ctrl-Z (fine del file) dentro il file"},
      {"# \xC3\xA8\r\nNome 1;01/05/2024;;F\r\n# \x8a\r\n", "non \x8a UTF-8: letta come codice 437"},
  };
  for (const auto& c : italian) {
    std::string all;
    for (const std::string& l : lines(c.file)) all += l + " ";
    for (std::size_t at; (at = all.find("   ")) != std::string::npos;) all.erase(at, 2);
    EXPECT_NE(all.find(c.says), std::string::npos) << c.says << ": " << all;
  }
  fs::remove(Path("Assenze.txt"));
  fs::create_directory(Path("Assenze.txt"));
  const std::string cwd = fs::current_path();
  fs::current_path(Path(""));
  const std::vector<std::string> unreadable = AbsenceNoticeLines(AbsenceBook(), m, UnreadableAbsences());
  fs::current_path(cwd);
  EXPECT_EQ(unreadable,
            (std::vector<std::string>{"Assenze.txt \x8a una cartella, non un file.", "Nessuna assenza applicata."}));
}

TEST(AbsenceHelp, TheUsageAndTheManualNameTheCommands) {
  const Ran help = RunCli({"--help"});
  for (const char* s : {"absence", "cover"}) EXPECT_NE(help.out.find(s), std::string::npos) << s;
  const Ran add = RunCli({"absence", "add", "--help"});
  EXPECT_EQ(add.code, 0);
  for (const char* s : {"Usage: orsel-cli absence add [OPTIONS] NAME FROM TO [LETTER]", "dd/mm/yyyy"})
    EXPECT_NE(add.out.find(s), std::string::npos) << s << "\n" << add.out;
  const Ran develop = RunCli({"develop", "--help"});
  EXPECT_NE(develop.out.find("Assenze.txt"), std::string::npos) << develop.out;
  std::string manual;
  EXPECT_EQ(support::Shell(std::string("LC_ALL=C.UTF-8 MANWIDTH=200 man -l '") + ORSEL_CLI_MANUAL + "'", manual), 0);
  for (const char* s : {"absence add NAME FROM [TO] LETTER", "absence remove NAME FROM [TO]", "cover FILE", "Assenze.txt"})
    EXPECT_NE(manual.find(s), std::string::npos) << s;
}

}  // namespace
}  // namespace apptest
