// F3 on the main screen: the "Esporta" window, its keys and clicks, the
// files it writes beside the month file, the overwrite question and the
// refusal of an undeveloped month and of the program's own files; the
// window programs, which reach the formats through the export helper.
#include <sys/stat.h>

#include <filesystem>

#include "tests/journeys/app/journey.h"

namespace apptest {
namespace {

const int END = platform::headless::SCRIPT_END;

// The helper is beside the test program, as it is beside the window's.
using Exporting = Journey;

// The rows of the window, 0 PDF .. 3 ICS, 4 Stampa, and its "Annulla".
std::string ClickRow(int i) { return "click 320 " + std::to_string(171 + 32 * i) + "\n"; }
const std::string ANNULLA = "click 320 369\n";
constexpr Rect FIELD = {277, 325, 419, 343};  // the name of what the selection writes
// The light red face of the selected row.
bool Selected(const Frame& f, int i) { return At(f, 230, 160 + 32 * i) == 12; }

TEST_F(Exporting, F3OnAnUndevelopedMonthRefusesAndWritesNothing) {
  EXPECT_EQ(Play("wait 20\nF3\nwait 20\nsnap refused.png\nEnter\nwait 20\n"), END);
  ExpectDialog(Snap("refused.png"), "Impossibile esportare:", "Tabella non sviluppata");
  for (const char* name : {"Mag2024.PDF", "Mag2024.XLSX", "Mag2024.CSV", "Mag2024-ICS"}) EXPECT_FALSE(Exists(name));
}

TEST_F(Exporting, F3WindowMovesItsSelectionAndEscGivesTheScreenBack) {
  EXPECT_EQ(Play(DEVELOP + "wait 20\nsnap before.png\nF3\nwait 20\nsnap first.png\nDown\nDown\nwait 20\n"
                           "snap third.png\nUp\nwait 20\nsnap second.png\nEsc\nwait 20\nsnap after.png\n"),
            END);
  const Frame first = Snap("first.png"), second = Snap("second.png"), third = Snap("third.png");
  EXPECT_TRUE(Selected(first, 0));
  EXPECT_FALSE(Selected(first, 1));
  EXPECT_TRUE(Selected(second, 1));
  EXPECT_FALSE(Selected(second, 0));
  EXPECT_TRUE(Selected(third, 2));
  // The field names the file the selection writes, in the chooser's colours.
  EXPECT_NE(ColourIn(first, 11, FIELD), ColourIn(third, 11, FIELD));
  EXPECT_EQ(Snap("after.png"), Snap("before.png"));
  for (const char* name : {"Mag2024.PDF", "Mag2024.XLSX", "Mag2024.CSV", "Mag2024-ICS"}) EXPECT_FALSE(Exists(name));
}

TEST_F(Exporting, F3WritesEachFormatBesideTheMonthFileAndSaysSoWhenWhole) {
  EXPECT_EQ(Play(DEVELOP + "F3\nwait 20\nEnter\nwait 20\nsnap pdf.png\nEnter\n"  // the selection, PDF
                           "F3\nwait 20\ntext x\nwait 20\nEnter\n"              // a hot key
                           "F3\nwait 20\n" + ClickRow(2) + "wait 20\nEnter\n"    // a click
                           "F3\nwait 20\nEnd\nUp\nEnter\nwait 20\nsnap ics.png\nEnter\nwait 20\n"),
            END);
  ExpectDialog(Snap("pdf.png"), "File esportato:", "Mag2024.PDF");
  ExpectDialog(Snap("ics.png"), "File esportato:", "Mag2024-ICS");
  EXPECT_EQ(Read("Mag2024.PDF").rfind("%PDF-", 0), 0u);
  EXPECT_EQ(Read("Mag2024.XLSX").rfind("PK", 0), 0u);
  EXPECT_EQ(Read("Mag2024.CSV").rfind("\xEF\xBB\xBFNome;1;2;", 0), 0u);
  int calendars = 0;
  for (const auto& e : std::filesystem::directory_iterator(Path("Mag2024-ICS"))) {
    EXPECT_EQ(e.path().extension(), ".ics");
    ++calendars;
  }
  EXPECT_EQ(calendars, NT);
  EXPECT_EQ(SAL, 0);  // an export saves nothing
}

TEST_F(Exporting, F3AsksBeforeOverwritingAndNoKeepsTheOldFile) {
  Write("Mag2024.PDF", "old chart");
  EXPECT_EQ(Play(DEVELOP + "F3\nwait 20\ntext p\nwait 20\nsnap asked.png\ntext n\nwait 20\n"), END);
  ExpectDialog(Snap("asked.png"), "Il file esiste gi\x85", "Sovrascrivere ?");
  EXPECT_EQ(Read("Mag2024.PDF"), "old chart");
  EXPECT_EQ(Play(DEVELOP + "F3\nwait 20\ntext p\nwait 20\ntext s\nwait 20\nEnter\nwait 20\n"), END);
  EXPECT_EQ(Read("Mag2024.PDF").rfind("%PDF-", 0), 0u);
}

TEST_F(Exporting, F3AnnullaClosesWithoutWriting) {
  EXPECT_EQ(Play(DEVELOP + "wait 20\nsnap before.png\nF3\nwait 20\n" + ANNULLA + "wait 20\nsnap after.png\n"), END);
  EXPECT_EQ(Snap("after.png"), Snap("before.png"));
  EXPECT_FALSE(Exists("Mag2024.PDF"));
}

// A folder where the chart should go: the question the saves ask, and no
// word of success after Annulla.
TEST_F(Exporting, F3OntoAFolderAsksAsTheSavesDoAndWritesNothing) {
  std::filesystem::create_directory(Path("Mag2024.PDF"));
  EXPECT_EQ(Play(DEVELOP + "F3\nwait 20\nEnter\nwait 20\nsnap asked.png\nEsc\nwait 20\nsnap after.png\n"), END);
  ExpectDialog(Snap("asked.png"), "Errore sul file", "Mag2024.PDF");
  EXPECT_TRUE(DialogLine(Snap("after.png"), 0).empty());  // no message after it
  EXPECT_TRUE(std::filesystem::is_directory(Path("Mag2024.PDF")));
}

// A calendar folder's name taken by a file: refused with the name.
TEST_F(Exporting, F3CalendarsOntoAFileSaySoWithTheName) {
  Write("Mag2024-ICS", "a file");
  EXPECT_EQ(Play(DEVELOP + "F3\nwait 20\ntext i\nwait 20\nsnap failed.png\nEnter\nwait 20\n"), END);
  ExpectDialog(Snap("failed.png"), "Impossibile esportare:", "Mag2024-ICS");
  EXPECT_EQ(Read("Mag2024-ICS"), "a file");
}

// Through a link or under its own name, the month file, the configuration
// and the help texts are never an export's output: F3 and the menu's
// exports say so, ask nothing and leave them as they were.
TEST_F(Exporting, ExportsNeverWriteOntoTheProgramsFiles) {
  Write("Gen2023.ORS", "another month");
  Write("Orsel.hlp", "help");
  const struct {
    const char* link;  // the export's name, a link to what it must not write
    const char* to;
    std::string keys;
  } rows[] = {{"Mag2024.PDF", "Gen2023.ORS", "F3\nwait 20\ntext p\n"},
              {"Mag2024.CSV", "Orsel.hlp", "F3\nwait 20\ntext c\n"},
              {"Mag2024.TXT", "Gen2023.ORS", at::Menu(0, 2)},
              {"Mag2024.HTM", "Gen2023.ORS", at::Menu(0, 3)}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.link);
    std::filesystem::create_symlink(r.to, Path(r.link));
    const std::string before = Read(r.to);
    EXPECT_EQ(Play(DEVELOP + r.keys + "wait 20\nsnap refused.png\nEnter\nwait 20\n"), END);
    ExpectDialog(Snap("refused.png"), "Impossibile esportare:", r.link);
    EXPECT_EQ(Read(r.to), before);
    EXPECT_TRUE(std::filesystem::is_symlink(Path(r.link)));
  }
}

// A calendar folder that is a link, or that holds a file of the user's, is
// left as it is, without a question.
TEST_F(Exporting, F3CalendarsNeverEmptyAFolderThatIsNotOurs) {
  std::filesystem::create_directory(Path("elsewhere"));
  Write("elsewhere/nota.txt", "mine");
  std::filesystem::create_directory_symlink("elsewhere", Path("Mag2024-ICS"));
  EXPECT_EQ(Play(DEVELOP + "F3\nwait 20\ntext i\nwait 20\nsnap link.png\nEnter\nwait 20\n"), END);
  ExpectDialog(Snap("link.png"), "Impossibile esportare:", "Mag2024-ICS");
  EXPECT_EQ(Read("elsewhere/nota.txt"), "mine");
  std::filesystem::remove(Path("Mag2024-ICS"));
  std::filesystem::create_directory(Path("Mag2024-ICS"));
  Write("Mag2024-ICS/nota.txt", "mine");
  EXPECT_EQ(Play(DEVELOP + "F3\nwait 20\ntext i\nwait 20\nsnap held.png\nEnter\nwait 20\n"), END);
  ExpectDialog(Snap("held.png"), "Impossibile esportare:", "Mag2024-ICS");
  EXPECT_EQ(Read("Mag2024-ICS/nota.txt"), "mine");
}

// The window programs start without the formats' libraries: only the
// helper links them.
TEST(ExportHelper, OnlyTheHelperLinksTheFormatsLibraries) {
  for (const std::string program : {ORSEL_PROGRAM, ORSEL_SCRIPT, ORSEL_HELPER_FILE}) {
    std::string libs;
    ASSERT_EQ(Shell("ldd '" + program + "'", libs), 0) << program;
    const bool helper = program == ORSEL_HELPER_FILE;
    for (const char* lib : {"libcairo.so", "libical.so", "libxlsxwriter.so"})
      EXPECT_EQ(libs.find(lib) != std::string::npos, helper) << program << " and " << lib << ":\n" << libs;
  }
  // The helper needs nothing of a program: its libraries give every symbol.
  std::string bound;
  ASSERT_EQ(Shell("ldd -r '" + std::string(ORSEL_HELPER_FILE) + "' 2>&1", bound), 0);
  EXPECT_EQ(bound.find("undefined symbol"), std::string::npos) << bound;
}

// orsel-script, the window program on the scripted backend, runs the
// helper beside it: the chart is written whole.
TEST_F(Journey, TheWindowProgramExportsThroughTheHelper) {
  Write("run.txt", DEVELOP + "F3\nwait 20\nEnter\nwait 20\nsnap pdf.png\nEnter\nwait 20\n");
  std::string out;
  EXPECT_EQ(Shell("'" + std::string(ORSEL_SCRIPT) + "' run.txt '" + Path("") + "' 2>&1", out), END) << out;
  std::string chart;  // named after the month of today
  for (const auto& e : std::filesystem::directory_iterator(Path("")))
    if (e.path().extension() == ".PDF") chart = e.path().filename();
  ASSERT_FALSE(chart.empty());
  ExpectDialog(Snap("pdf.png"), "File esportato:", chart.c_str());
  const std::string pdf = Read(chart);
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
}

// A helper missing, or one that does not run: F3 says so in the program's
// words, the detail goes to standard error, and the program carries on.
TEST_F(Journey, WithoutAWorkingHelperF3SaysSoAndTheProgramCarriesOn) {
  const struct {
    const char* what;
    const char* helper;  // the file beside the program; none when null
    const char* line0;
    const char* line1;   // null: the file's name, after the month of today
    const char* keys;    // F3, and the PDF chosen where the window opens
  } rows[] = {{"missing", nullptr, "Impossibile esportare:", "Modulo mancante", "F3\n"},
              {"broken", "not a program", "Impossibile esportare:", nullptr, "F3\nwait 20\nEnter\n"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // A copy of the program in a folder of its own, where the helper is not.
    std::filesystem::remove_all(Path("bin"));
    std::filesystem::create_directory(Path("bin"));
    std::filesystem::copy_file(ORSEL_SCRIPT, Path("bin/orsel-script"));
    if (r.helper) {
      Write("bin/orsel-export", r.helper);
      ::chmod(Path("bin/orsel-export").c_str(), 0755);
    }
    Write("run.txt", DEVELOP + "wait 20\nsnap before.png\n" + r.keys + "wait 20\nsnap refused.png\nEnter\n" +
                         "wait 20\nsnap after.png\n");
    std::string out;
    EXPECT_EQ(Shell("'" + Path("bin/orsel-script") + "' run.txt '" + Path("") + "' 2>&1", out), END) << out;
    EXPECT_NE(out.find("orsel: "), std::string::npos) << out;  // the detail, on standard error
    const Frame refused = Snap("refused.png");
    EXPECT_EQ(DialogLine(refused, 0), DialogLineOf(r.line0, 0));
    if (r.line1) {
      EXPECT_EQ(DialogLine(refused, 1), DialogLineOf(r.line1, 1));
    }
    EXPECT_EQ(Snap("after.png"), Snap("before.png"));
  }
}

// A helper that does not end: the window shows the export going on, Esc
// stops the helper, the program says so and carries on; nothing is written.
TEST_F(Journey, F3ShowsAnExportGoingOnAndEscStopsIt) {
  std::filesystem::create_directory(Path("bin"));
  std::filesystem::copy_file(ORSEL_SCRIPT, Path("bin/orsel-script"));
  Write("bin/orsel-export", "#!/bin/sh\necho $$ > '" + Path("helper.pid") + "'\nexec sleep 607\n");
  ::chmod(Path("bin/orsel-export").c_str(), 0755);
  Write("run.txt", DEVELOP + "wait 20\nsnap before.png\nF3\nwait 20\nEnter\nwait 20\nsnap going.png\nEsc\nwait 20\n"
                             "snap stopped.png\nEnter\nwait 20\nsnap after.png\n");
  std::string out;
  EXPECT_EQ(Shell("'" + Path("bin/orsel-script") + "' run.txt '" + Path("") + "' 2>&1", out), END) << out;
  const Frame going = Snap("going.png");
  EXPECT_FALSE(ColourIn(going, YELLOW, {200, 225, 400, 260}).empty()) << "the window saying the export goes on";
  const Frame stopped = Snap("stopped.png");
  EXPECT_EQ(DialogLine(stopped, 0), DialogLineOf("Esportazione annullata:", 0));
  EXPECT_EQ(Snap("after.png"), Snap("before.png"));
  for (const auto& e : std::filesystem::directory_iterator(Path("")))
    EXPECT_NE(e.path().extension(), ".PDF") << e.path();
  // This helper (another test may run one at the same time), once the
  // signal that stops it has done so.
  const std::string pid = Read("helper.pid");
  ASSERT_FALSE(pid.empty()) << "the helper never started";
  EXPECT_TRUE(support::EndsWithin(std::stoi(pid))) << "the helper was not stopped";
}

}  // namespace
}  // namespace apptest
