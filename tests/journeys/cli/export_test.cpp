// orsel-cli export run as a process: the text and HTML exports against the
// program's own, the shared formats under the month's names, the letters
// and descriptions of the folder's configuration, and the refusals.
#include <sstream>

#include "rota/export/seam/format.h"
#include "tests/journeys/app/journey.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

using CliRun = support::Ran;

class CliExport : public Journey {
 protected:
  // orsel-cli (or the copy given) in the test's folder with the arguments,
  // split at blanks.
  CliRun Cli(const std::string& args, const std::string& program = ORSEL_CLI) {
    // The folder comes before the subcommand, so relative names in args are taken from the test's
    // folder. Splitting at blanks leaves no way to pass an argument that contains one.
    std::vector<std::string> argv = {program, "-C", Path("")};
    std::istringstream words(args);
    for (std::string w; words >> w;) argv.push_back(w);
    return support::Run(argv);
  }

  // May 2024, five workers, one with an accented name; worker 0 works C on
  // Thursday the 2nd.
  void Month() {
    MonthRows m;
    m.fig[0] = 5;
    // The third name holds a semicolon, a blank and quotes, which matter to the CSV separator and
    // to the file names of the calendars.
    m.names = {"Anna", "Nicol\x95", "Rossi; \"Bepi\"", "Dario", "Elsa"};
    // A string of its own, because the A, B and C that follow it in the rows are hexadecimal
    // digits and would run into the escape.
    const std::string rest = "\xB0";  // 1 and 5 May: a holiday and a Sunday
    m.cells = {rest + "CAB" + rest + "LA", rest + "ABL" + rest + "AC", rest + "BLA" + rest + "CA",
               rest + "LCA" + rest + "BA", rest + "AAC" + rest + "AL"};
    Write("Mag2024.ORS", m.Text());
  }
};

// The third description, for C, runs past midnight, which the calendar test needs; the names match
// those of Month but for the third.
const char* const NIGHT_CONFIG =
    "5 7 5 3 0 2 2 2 0\nA B C D L\nOrario  8:00-12:00\nOrario 12:00-20:00\nNotte 22-6\nTurno prolungato\n"
    "Giorno Libero\nAnna\nNicol\x95\nRossi\nDario\nElsa\n";

TEST_F(CliExport, TextAndHtmlAreTheProgramsExportsByteForByte) {
  Write("Orsel.Cfg", NIGHT_CONFIG);
  Month();
  const std::string menu = at::Menu(0, 2) + "wait 20\nEnter\nwait 20\n" + at::Menu(0, 3) + "wait 20\nEnter\nwait 20\n";
  EXPECT_EQ(Play(menu, Day(2024, 5, 15)), platform::headless::SCRIPT_END);
  // The program's exports are kept in memory and then removed from disk, so the files read at the
  // end can come from orsel-cli alone.
  const std::string txt = Read("Mag2024.TXT"), htm = Read("Mag2024.HTM");
  ASSERT_FALSE(txt.empty());
  ASSERT_FALSE(htm.empty());
  fs::remove(Path("Mag2024.TXT"));
  fs::remove(Path("Mag2024.HTM"));
  for (const char* format : {"txt", "htm"}) {
    const CliRun r = Cli(std::string("export Mag2024.ORS --format ") + format);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
  }
  EXPECT_EQ(Read("Mag2024.TXT"), txt);
  EXPECT_EQ(Read("Mag2024.HTM"), htm);
}

// The formats' table is what the help and the manual page say: every row
// with what it is and the file it makes.
TEST_F(CliExport, TheHelpAndTheManualListEveryFormatOfTheTable) {
  const CliRun help = Cli("export --help");
  std::string manual;
  ASSERT_EQ(support::Shell(std::string("LC_ALL=C.UTF-8 MANWIDTH=200 man -l '") + ORSEL_CLI_MANUAL + "'", manual), 0);
  std::string choices;
  for (const rota_export::FormatRow& f : rota_export::FORMATS) {
    EXPECT_NE(help.out.find(std::string(f.name) + " (" + f.help + ")"), std::string::npos) << f.name << "\n" << help.out;
    EXPECT_NE(manual.find(std::string(f.name) + " (Gen2024" + f.suffix + ")"), std::string::npos) << f.name;
    choices += (choices.empty() ? "" : "|") + std::string(f.name);
  }
  EXPECT_NE(manual.find("--format " + choices), std::string::npos) << choices;
}

TEST_F(CliExport, EachSharedFormatTakesTheMonthsNameAndSaysSo) {
  Month();
  // The format and the month file are also given in another case: "mag2024.ors" is found, and the
  // export is still named after the month, not as typed. The starts are the PDF header, the
  // signature of the ZIP archive an XLSX is, and the UTF-8 byte order mark before a heading split
  // by semicolons.
  const struct {
    const char* format;
    const char* name;
    const char* starts;
  } cases[] = {
      {"pdf", "Mag2024.PDF", "%PDF-"},
      {"XLSX", "Mag2024.XLSX", "PK"},
      {"csv", "Mag2024.CSV", "\xEF\xBB\xBFNome;1;2;3;"},
  };
  for (const auto& c : cases) {
    const CliRun r = Cli(std::string("export mag2024.ors --format ") + c.format);
    EXPECT_EQ(r.code, 0) << c.format << ": " << r.err;
    EXPECT_EQ(r.out, std::string(c.name) + ": Maggio 2024 exported\n");
    EXPECT_EQ(Read(c.name).rfind(c.starts, 0), 0u) << c.name;
  }
  // Calendars make a folder with a file for each worker, numbered from 001. The accent is dropped,
  // and in the third name the run of semicolon, blank and quote becomes a single underscore.
  const CliRun r = Cli("export Mag2024.ORS --format ics");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(Exists("Mag2024-ICS/002-Nicolo.ics"));
  EXPECT_TRUE(Exists("Mag2024-ICS/003-Rossi_Bepi.ics"));
}

// The hours of a shift come from the folder's configuration; without one,
// from the defaults.
TEST_F(CliExport, CalendarsTakeTheDescriptionsOfTheFoldersConfiguration) {
  const char* tz = std::getenv("TZ");
  const std::string saved = tz ? tz : "";
  ::setenv("TZ", "UTC", 1);  // the team's zone, whatever the machine's
  Month();
  ASSERT_EQ(Cli("export Mag2024.ORS --format ics -o plain").code, 0);
  EXPECT_NE(Read("plain/001-Anna.ics").find("DTSTART;TZID=Europe/Rome:20240502T160000"), std::string::npos);
  Write("Orsel.Cfg", NIGHT_CONFIG);
  ASSERT_EQ(Cli("export Mag2024.ORS --format ics -o night").code, 0);
  const std::string anna = Read("night/001-Anna.ics");
  EXPECT_NE(anna.find("DTSTART;TZID=Europe/Rome:20240502T220000"), std::string::npos) << anna;
  EXPECT_NE(anna.find("DTEND;TZID=Europe/Rome:20240503T060000"), std::string::npos) << anna;
  EXPECT_NE(anna.find("SUMMARY:C - Notte 22-6"), std::string::npos) << anna;
  if (tz)
    ::setenv("TZ", saved.c_str(), 1);
  else
    ::unsetenv("TZ");
}

TEST_F(CliExport, OutNamesTheFileFromTheFolder) {
  Month();
  fs::create_directory(Path("out"));
  // An export under the default name gives the bytes to compare with; -o may change where the file
  // goes but not what is in it.
  ASSERT_EQ(Cli("export Mag2024.ORS --format csv").code, 0);
  const CliRun r = Cli("export Mag2024.ORS --format csv -o out/turni.csv");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "out/turni.csv: Maggio 2024 exported\n");
  EXPECT_EQ(Read("out/turni.csv"), Read("Mag2024.CSV"));
}

TEST_F(CliExport, RefusalsWriteNothing) {
  Month();
  const std::string month = Read("Mag2024.ORS");
  fs::create_directory(Path("Mag2024.PDF"));
  const struct {
    const char* args;
    int code;
    const char* says;
  } cases[] = {
      {"export Giu2024.ORS --format csv", 1, "Giu2024.ORS: no such file"},
      {"export Mag2024.ORS --format doc", 2, "doc not in {pdf,xlsx,csv,ics,txt,htm}"},
      {"export Mag2024.ORS", 2, "--format is required"},
      {"export Mag2024.ORS --format txt -o MAG2024.ors", 1, "a file Orsel reads"},
      {"export Mag2024.ORS --format pdf", 1, "Mag2024.PDF: "},
      {"export Mag2024.ORS --format ics -o -", 2, "-o - writes one file"},
  };
  for (const auto& c : cases) {
    const CliRun r = Cli(c.args);
    EXPECT_EQ(r.code, c.code) << c.args;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.args;
  }
  EXPECT_EQ(Read("Mag2024.ORS"), month);
  EXPECT_TRUE(fs::is_directory(Path("Mag2024.PDF")));
  EXPECT_FALSE(Exists("Giu2024.CSV"));
  EXPECT_FALSE(Exists("Mag2024.CSV"));
}

// An output that exists needs --force; the program's files are never one,
// by name, through a link or as another hard link, --force or not.
TEST_F(CliExport, OutputsThatExistNeedForceAndTheProgramsFilesAreNeverOne) {
  Month();
  Write("Apr2024.ORS", "last month");
  Write("Orsel.Cfg", NIGHT_CONFIG);
  Write("Orsel.hlp", "help");
  Write("Mag2024.BAK", "backup");
  Write("mine.csv", "mine");
  fs::create_symlink("Apr2024.ORS", Path("link.pdf"));
  fs::create_hard_link(Path("Orsel.Cfg"), Path("cfg.txt"));
  const struct {
    const char* out;
    const char* says;
  } cases[] = {
      {"mine.csv", "mine.csv exists"},
      {"Apr2024.ORS --force", "a file Orsel reads"},
      {"orsel.cfg --force", "a file Orsel reads"},
      {"Orsel.hlp --force", "a file Orsel reads"},
      {"Mag2024.BAK --force", "a file Orsel reads"},
      {"link.pdf --force", "is a link to"},
      {"cfg.txt --force", "is another name of Orsel.Cfg"},
  };
  const std::string files[] = {"Apr2024.ORS", "Orsel.Cfg", "Orsel.hlp", "Mag2024.BAK", "mine.csv"};
  std::vector<std::string> before;
  for (const std::string& f : files) before.push_back(Read(f));
  for (const auto& c : cases) {
    const CliRun r = Cli(std::string("export Mag2024.ORS --format csv -o ") + c.out);
    EXPECT_EQ(r.code, 1) << c.out;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.out << ": " << r.err;
    EXPECT_NE(r.err.find("nothing was written"), std::string::npos) << r.err;
  }
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Read(files[i]), before[i]) << files[i];
  EXPECT_TRUE(fs::is_symlink(Path("link.pdf")));
  const CliRun forced = Cli("export Mag2024.ORS --format csv -o mine.csv --force");
  EXPECT_EQ(forced.code, 0) << forced.err;
  EXPECT_EQ(Read("mine.csv").rfind("\xEF\xBB\xBFNome;", 0), 0u);
}

// No export, of a month or of the year, takes a name the program keeps for
// itself (the whole copy of a save, a hidden temporary, a recovery copy set
// aside, the rules file) nor writes into another name of one of its files:
// a hard link in the folder, or a month file anywhere, whatever it is
// called. --force changes nothing; nothing is written.
TEST_F(CliExport, NoExportWritesWhereTheProgramKeepsItsOwnFiles) {
  Month();
  Write("Mag2024.RE~", "set aside");
  Write("Regole.txt", "# regole\r\n");
  fs::create_directories(Path("other"));
  fs::create_directories(Path("third"));
  fs::copy_file(Path("Mag2024.ORS"), Path("other/Giu2024.ORS"));
  fs::create_hard_link(Path("other/Giu2024.ORS"), Path("third/linked.csv"));
  fs::copy_file(Path("Mag2024.ORS"), Path("third/copied.csv"));
  fs::create_hard_link(Path("Mag2024.RE~"), Path("re.csv"));
  fs::create_hard_link(Path("Regole.txt"), Path("rules.csv"));
  const char* const cases[] = {
      "export Mag2024.ORS --format csv -o .Apr2024.ORS.whole",
      "year 2024 --format xlsx -o .Mag2024.ORS.whole",
      "year 2024 --format csv -o .Mag2024.ORS.whole --force",
      "export Mag2024.ORS --format csv -o .Mag2024.ORS.a1B2c3",
      "export Mag2024.ORS --format pdf -o Mag2024.RE~ --force",
      "export Mag2024.ORS --format csv -o Regole.txt --force",
      "export Mag2024.ORS --format csv -o third/linked.csv --force",
      "export Mag2024.ORS --format csv -o third/copied.csv --force",
      "export Mag2024.ORS --format csv -o re.csv --force",
      "year 2024 --format csv -o rules.csv --force",
  };
  const std::string files[] = {"Mag2024.ORS", "Mag2024.RE~", "Regole.txt", "other/Giu2024.ORS", "third/copied.csv"};
  std::vector<std::string> before;
  for (const std::string& f : files) before.push_back(Read(f));
  for (const char* args : cases) {
    const CliRun r = Cli(args);
    EXPECT_EQ(r.code, 1) << args;
    EXPECT_NE(r.err.find("a file Orsel reads"), std::string::npos) << args << ": " << r.err;
    EXPECT_EQ(r.out, "") << args;
  }
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Read(files[i]), before[i]) << files[i];
  for (const char* hidden : {".Apr2024.ORS.whole", ".Mag2024.ORS.whole", ".Mag2024.ORS.a1B2c3"})
    EXPECT_FALSE(Exists(hidden)) << hidden;
}

// -o onto a folder that is not a calendar folder of ours: the data folder,
// one of the user's, a link to one. Nothing in them goes.
TEST_F(CliExport, CalendarsNeverEmptyAFolderThatIsNotOurs) {
  Month();
  fs::create_directories(Path("Desktop/sub"));
  Write("Desktop/nota.txt", "mine");
  fs::create_directory_symlink("Desktop", Path("Mag2024-ICS"));
  const struct {
    const char* args;
    const char* says;
  } cases[] = {
      {"-o . --force", "which is not a calendar of ours"},
      {"-o Desktop --force", "which is not a calendar of ours"},
      {"--force", "Mag2024-ICS is a link"},
  };
  for (const auto& c : cases) {
    const CliRun r = Cli(std::string("export Mag2024.ORS --format ics ") + c.args);
    EXPECT_EQ(r.code, 1) << c.args;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
  }
  EXPECT_EQ(Read("Desktop/nota.txt"), "mine");
  EXPECT_TRUE(fs::is_directory(Path("Desktop/sub")));
  EXPECT_TRUE(Exists("Mag2024.ORS"));
  EXPECT_TRUE(fs::is_symlink(Path("Mag2024-ICS")));
  // A folder of ours is replaced with --force, and needs it.
  ASSERT_EQ(Cli("export Mag2024.ORS --format ics -o cal").code, 0);
  EXPECT_EQ(Cli("export Mag2024.ORS --format ics -o cal").code, 1);
  const CliRun again = Cli("export Mag2024.ORS --format ics -o cal --force");
  EXPECT_EQ(again.code, 0) << again.err;
  EXPECT_TRUE(Exists("cal/005-Elsa.ics"));
}

// "-o -": the one file of the format on standard output, as it would be on
// disk; the year's too.
TEST_F(CliExport, DashWritesTheFileToStandardOutput) {
  Month();
  for (const char* format : {"csv", "txt"}) {
    const CliRun r = Cli(std::string("export Mag2024.ORS --format ") + format + " -o -");
    EXPECT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(Cli(std::string("export Mag2024.ORS --format ") + format).code, 0);
    EXPECT_EQ(r.out, Read(std::string("Mag2024.") + (format[0] == 'c' ? "CSV" : "TXT"))) << format;
  }
  const CliRun year = Cli("year 2024 --format csv -o -");
  EXPECT_EQ(year.code, 0) << year.err;
  ASSERT_EQ(Cli("year 2024 --format csv").code, 0);
  EXPECT_EQ(year.out, Read("Anno2024.CSV"));
  EXPECT_FALSE(Exists("-"));
}

// The formats' libraries are the helper's: an orsel-cli without it says so.
TEST_F(CliExport, WithoutItsHelperExportSaysSoAndWritesNothing) {
  Month();
  fs::create_directory(Path("lonely"));
  fs::copy_file(ORSEL_CLI, Path("lonely/orsel-cli"));
  const CliRun r = Cli("export Mag2024.ORS --format csv", Path("lonely/orsel-cli"));
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("the export helper orsel-export is neither beside the program"), std::string::npos) << r.err;
  EXPECT_FALSE(Exists("Mag2024.CSV"));
}

}  // namespace
}  // namespace apptest
