// F3 on the main screen: the "Esporta" window, its keys and clicks, the
// files it writes beside the month file, the overwrite question and the
// refusal of an undeveloped month; the window programs, which reach the
// formats through the export module they load on the first F3.
#include <filesystem>

#include "rota/app/export_formats.h"
#include "tests/journeys/app/journey.h"

namespace apptest {
namespace {

const int END = platform::headless::SCRIPT_END;

// The formats linked in, as the test programs have them.
class Exporting : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    InstallExportSource(rota_export::LinkedExports);
  }
  void TearDown() override { InstallExportSource(nullptr); }
};

// The rows of the window, 0 PDF .. 3 ICS, and its "Annulla".
std::string ClickRow(int i) { return "click 320 " + std::to_string(171 + 32 * i) + "\n"; }
const std::string ANNULLA = "click 320 337\n";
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
  EXPECT_NE(ColourIn(first, 11, {277, 293, 419, 311}), ColourIn(third, 11, {277, 293, 419, 311}));
  EXPECT_EQ(Snap("after.png"), Snap("before.png"));
  for (const char* name : {"Mag2024.PDF", "Mag2024.XLSX", "Mag2024.CSV", "Mag2024-ICS"}) EXPECT_FALSE(Exists(name));
}

TEST_F(Exporting, F3WritesEachFormatBesideTheMonthFileAndSaysSoWhenWhole) {
  EXPECT_EQ(Play(DEVELOP + "F3\nwait 20\nEnter\nwait 20\nsnap pdf.png\nEnter\n"  // the selection, PDF
                           "F3\nwait 20\ntext x\nwait 20\nEnter\n"              // a hot key
                           "F3\nwait 20\n" + ClickRow(2) + "wait 20\nEnter\n"    // a click
                           "F3\nwait 20\nEnd\nEnter\nwait 20\nsnap ics.png\nEnter\nwait 20\n"),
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

// The window programs start without the formats' libraries: only the
// module links them.
TEST(ExportModule, OnlyTheModuleLinksTheFormatsLibraries) {
  for (const std::string program : {ORSEL_PROGRAM, ORSEL_SCRIPT, ORSEL_EXPORT_MODULE_FILE}) {
    std::string libs;
    ASSERT_EQ(Shell("ldd '" + program + "'", libs), 0) << program;
    const bool module = program == ORSEL_EXPORT_MODULE_FILE;
    for (const char* lib : {"libcairo.so", "libical.so", "libxlsxwriter.so"})
      EXPECT_EQ(libs.find(lib) != std::string::npos, module) << program << " and " << lib << ":\n" << libs;
  }
}

// orsel-script, the window program on the scripted backend, loads the
// module beside it: the chart is written whole.
TEST_F(Journey, TheWindowProgramExportsThroughTheModule) {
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

// A module missing, or one that does not load: F3 says so in the
// program's words and the program carries on.
TEST_F(Journey, WithoutAWorkingModuleF3SaysSoAndTheProgramCarriesOn) {
  const struct {
    const char* what;
    const char* module;  // the file beside the program; none when null
    const char* says;
  } rows[] = {{"missing", nullptr, "Modulo mancante"}, {"broken", "not a module", "Modulo non valido"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // A copy of the program in a folder of its own, where the module is not.
    std::filesystem::remove_all(Path("bin"));
    std::filesystem::create_directory(Path("bin"));
    std::filesystem::copy_file(ORSEL_SCRIPT, Path("bin/orsel-script"));
    if (r.module) Write("bin/orsel-export.so", r.module);
    Write("run.txt", DEVELOP + "wait 20\nsnap before.png\nF3\nwait 20\nsnap refused.png\nEnter\nwait 20\n"
                               "snap after.png\nF3\nwait 20\nsnap again.png\nEnter\nwait 20\n");
    std::string out;
    EXPECT_EQ(Shell("'" + Path("bin/orsel-script") + "' run.txt '" + Path("") + "' 2>&1", out), END) << out;
    EXPECT_NE(out.find("orsel: "), std::string::npos) << out;  // the detail, on standard error
    ExpectDialog(Snap("refused.png"), "Impossibile esportare:", r.says);
    ExpectDialog(Snap("again.png"), "Impossibile esportare:", r.says);
    EXPECT_EQ(Snap("after.png"), Snap("before.png"));
  }
}

}  // namespace
}  // namespace apptest
