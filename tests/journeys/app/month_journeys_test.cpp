// Journeys of the month: start-up, developing, saving, stepping between
// months, the unsaved-changes question and the exit.
#include "rota/core/config_file.h"
#include "rota/core/month_file.h"
#include "rota/core/shown_month.h"
#include "tests/journeys/app/journey.h"

namespace apptest {

// Gives the rows a fresh development of the current month would produce, as the expected value for
// a journey. It works on the program's own globals and leaves its result in L, so take whatever
// the run left there, with Rows(), before calling it.
std::vector<std::string> Developed(int mode) {
  // MesCor and AnnCor are put back after LoadOptions, so that Sviluppa works on the month the
  // caller left, whatever the options loading does to them.
  const unsigned char mese = MesCor;
  const int anno = AnnCor;
  LoadOptions();
  MesCor = mese;
  AnnCor = anno;
  Sviluppa(mode);
  std::vector<std::string> rows;
  for (int r = 0; r < NT; ++r) rows.emplace_back(L[r].tur);
  return rows;
}

namespace {

// Copies the cells out of L, so the result still holds after a later development or load has
// overwritten the globals.
std::vector<std::string> Rows() {
  std::vector<std::string> rows;
  for (int r = 0; r < NT; ++r) rows.emplace_back(L[r].tur);
  return rows;
}

// The rows of a month file, cells only.
std::vector<std::string> FileRows(const std::string& text) {
  // The first two lines, month with year and the figures, are skipped; each later line is a
  // 17-character name column followed by the cells. "Nome", 13 spaces and "A" gives "A". A row
  // shorter than 17 characters makes substr throw, so pass only files with full-width rows.
  std::vector<std::string> rows;
  std::istringstream in(text);
  std::string line;
  for (int n = 0; std::getline(in, line); ++n) {
    // The files end their lines with CR LF and getline drops only the LF; a CR left on would make
    // every row differ from its counterpart in L.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (n >= 2) rows.push_back(line.substr(17));
  }
  return rows;
}

TEST_F(Journey, StartsWithDefaultWorkersAnEmptyTableAndTheFirstRowHighlighted) {
  // SCRIPT_END means the script ran out while the program was still running; a program that quits
  // by itself gives its own exit code, 0 in the exit journeys below.
  EXPECT_EQ(Play("wait 30\n"), platform::headless::SCRIPT_END);
  EXPECT_EQ(NT, 30);
  EXPECT_EQ(NV, 17);
  EXPECT_EQ(NTL, 15);
  EXPECT_EQ(NTS, 6);
  EXPECT_STREQ(L[29].nom, "Lavoratore 30");
  EXPECT_STREQ(Nam[16].s, "Lavoratore 17");
  EXPECT_EQ(MesCor, 5);
  EXPECT_EQ(AnnCor, 2024);
  EXPECT_EQ(SVI, 0);
  EXPECT_EQ(SAL, 1);
  EXPECT_EQ(ini, 0);
  EXPECT_EQ(pe, 0);
  const Frame f = Snapshot();
  EXPECT_TRUE(TableEmpty(f));
  // Rows are 22 pixels apart. The first ring runs from y 93 to 116, so these two points are its
  // opposite corners; a ring around the second name would pass through y 137 on the same left
  // edge.
  EXPECT_EQ(At(f, 11, 93), 1);  // the ring around the first name
  EXPECT_EQ(At(f, 116, 116), 1);
  EXPECT_EQ(At(f, 11, 137), 3);  // and not around the second
  EXPECT_EQ(platform::palette_rgb(1), 0x0000AAu);  // the palette is back
  const platform::CursorImage c = platform::cursor();
  EXPECT_TRUE(c.visible);
  EXPECT_EQ(c.hot_x, 4);  // the hand
  EXPECT_EQ(c.hot_y, 0);
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()));  // nothing written
}

// One way of driving the menus: the keys or clicks that develop and save, and the mode (0 normal,
// 1 conditional) whose cells must result.
struct DevelopCase {
  const char* name;
  std::string develop, save;
  int mode;
};

class DevelopSaveAndStepBack : public Journey, public ::testing::WithParamInterface<DevelopCase> {};

TEST_P(DevelopSaveAndStepBack, ShowsTheSavedCells) {
  const DevelopCase& c = GetParam();
  const int weekday[4] = {6, 5, 3, 1};
  Write("Orsel.Cfg", Config(30, weekday));
  // Enter closes the "File salvato" message before the step. Going to June and back makes the
  // program read May again from the file just saved, so the last screen shows the file's cells and
  // not those left in memory.
  const std::string script = c.develop + "snap developed.png\n" + c.save + "snap saved.png\nEnter\n" +
                             "Right\nsnap june.png\nLeft\nwait 20\n";
  EXPECT_EQ(Play(script), platform::headless::SCRIPT_END);

  ExpectDialog(Snap("saved.png"), "File salvato:", "Mag2024.ORS");
  const Frame june = Snap("june.png");
  EXPECT_TRUE(TableEmpty(june));
  EXPECT_EQ(ColourIn(june, 14, {13, 43, 114, 59}), Glyphs("Giugno", tnorm, 63, 52));

  EXPECT_EQ(MesCor, 5);
  EXPECT_EQ(SVI, 1);
  EXPECT_EQ(SAL, 1);
  // As developed, but with nothing to undo: a month step starts afresh.
  const Frame back = Snapshot();
  EXPECT_TRUE(ShowsUndoLine(Snap("developed.png"), "Annulla: Sviluppa " + std::string(c.mode ? "cond." : "norm.")));
  EXPECT_TRUE(ShowsUndoLine(back, ""));
  EXPECT_EQ(back, WithoutUndoLine(Snap("developed.png")));
  // Taken before the Developed calls below, which overwrite L.
  const std::vector<std::string> shown = Rows();
  EXPECT_EQ(FileRows(Read("Mag2024.ORS")), shown);
  // Columns count from 0 and days from 1, so column j is checked in the colour of 5/(j + 1)/2024.
  for (int j = 0; j < 31; ++j) ExpectCell(back, 0, j, shown[0][j], ColorDay(Day(2024, 5, j + 1)));

  const std::vector<std::string> normal = Developed(0), conditional = Developed(1);
  // Guards the test itself: if both modes gave the same cells, the next check could not tell which
  // one had run.
  EXPECT_NE(normal, conditional);
  EXPECT_EQ(shown, c.mode == 0 ? normal : conditional);
}

// Two cases cover both modes and both ways in, since the second goes through the menus with Alt
// and the arrows alone. The lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Journeys, DevelopSaveAndStepBack,
    ::testing::Values(DevelopCase{"MouseNormal", DEVELOP, SAVE, 0},
                      DevelopCase{"AltAndArrowsConditional", "alt\nRight\nRight\nDown\nDown\nDown\nEnter\n",
                                  "alt\nDown\nEnter\n", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The rotation cannot go on from a previous month that does not read: that
// is said, and the month is developed as the first one.
TEST_F(Journey, DevelopingAfterADamagedMonthSaysSoAndStartsTheRotation) {
  // The first line is well formed and the second has a word where the figures belong, so the file
  // is found but cannot be read through.
  Write("Apr2024.ORS", "4 2024\r\nventi\r\n");
  EXPECT_EQ(Play(DEVELOP + "snap said.png\nEnter\nwait 20\n"), platform::headless::SCRIPT_END);
  ExpectDialog(Snap("said.png"), "File danneggiato:", "Apr2024.ORS");
  EXPECT_EQ(SVI, 1);
  // Removed so that the development used for comparison has no April file to meet.
  std::filesystem::remove(Path("Apr2024.ORS"));
  EXPECT_EQ(Rows(), Developed(0));  // as with no previous month
}

TEST_F(Journey, UnsavedChangesAreOfferedOnAMonthStepAndOnExit) {
  // First round: "n" drops May's changes, June comes, and Left returns to a May without a file.
  // Second round: Esc brings the save question, "s" saves, Enter closes the message, and the last
  // "s" confirms the exit, hence code 0.
  const std::string script = DEVELOP + "Right\nsnap step.png\ntext n\nLeft\nsnap lost.png\n" + DEVELOP +
                             "Esc\nsnap exit.png\ntext s\nsnap saved.png\nEnter\nsnap quit.png\ntext s\n";
  EXPECT_EQ(Play(script), 0);
  ExpectDialog(Snap("step.png"), "Vuoi salvare", "le modifiche ?");
  EXPECT_TRUE(TableEmpty(Snap("lost.png")));  // "n": June came, May's table was never written
  ExpectDialog(Snap("exit.png"), "Vuoi salvare", "le modifiche ?");
  ExpectDialog(Snap("saved.png"), "File salvato:", "Mag2024.ORS");
  ExpectDialog(Snap("quit.png"), "Vuoi veramente", "uscire ?");
  const std::vector<std::string> saved = FileRows(Read("Mag2024.ORS"));
  EXPECT_EQ(saved, Developed(0));
}

TEST_F(Journey, ExitAnsweredNoKeepsRunningWithTheChangesUnsaved) {
  // The first "n" declines the saving and the second declines the exit; both questions must leave
  // SVI and SAL as they were.
  EXPECT_EQ(Play(DEVELOP + "Esc\ntext n\nsnap quit.png\ntext n\nwait 20\n"), platform::headless::SCRIPT_END);
  ExpectDialog(Snap("quit.png"), "Vuoi veramente", "uscire ?");
  EXPECT_EQ(SVI, 1);
  EXPECT_EQ(SAL, 0);
  EXPECT_FALSE(Exists("Mag2024.ORS"));
}

TEST_F(Journey, ExitsWithZeroAfterSiAndClicksOnAnUndevelopedTableChangeNothing) {
  // On a developed month this click would change the cell and mark the month unsaved, and Esc
  // would then ask about saving first.
  EXPECT_EQ(Play(at::ClickCell(0, 1) + "Esc\nsnap quit.png\ntext s\n"), 0);
  ExpectDialog(Snap("quit.png"), "Vuoi veramente", "uscire ?");  // no save question first
  EXPECT_EQ(L[0].tur[1], ' ');
  EXPECT_EQ(SAL, 1);
}

TEST_F(Journey, SavingAnUndevelopedTableIsRefused) {
  EXPECT_EQ(Play(SAVE + "snap refused.png\nEnter\nwait 20\n"), platform::headless::SCRIPT_END);
  ExpectDialog(Snap("refused.png"), "Impossibile salvare:", "Tabella non sviluppata");
  EXPECT_FALSE(Exists("Mag2024.ORS"));
}

TEST_F(Journey, OverwritingAsksAndNoKeepsTheFileAndTheMonthUnsaved) {
  MonthRows m;
  // The clock says May 2024, so the program starts on this file. The click on column 1 of row 0
  // moves B to the next letter, C.
  m.cells = {"ABCDL"};
  Write("Mag2024.ORS", m.Text());
  // Edit a cell; save and decline; step: asked again, and this time write.
  const std::string script = at::ClickCell(0, 1) + SAVE + "snap overwrite.png\ntext n\nRight\nsnap step.png\ntext s\n" +
                             "text s\nEnter\nwait 20\n";
  EXPECT_EQ(Play(script), platform::headless::SCRIPT_END);
  ExpectDialog(Snap("overwrite.png"), "Il file esiste gi\x85", "Sovrascrivere ?");
  ExpectDialog(Snap("step.png"), "Vuoi salvare", "le modifiche ?");
  EXPECT_EQ(MesCor, 6);
  // "ABCDL" with its second cell changed is "ACCDL"; 26 blanks fill the row up to 31 days.
  EXPECT_EQ(FileRows(Read("Mag2024.ORS"))[0], std::string("ACCDL") + std::string(26, ' '));
}

TEST_F(Journey, LoadingAPickedFileShowsTheMonthInsideItAndSavesUnderThatMonth) {
  MonthRows march;
  march.mese = 3;
  march.anno = 2023;
  march.fig[0] = 12;
  march.cells = {"ABCD"};
  Write("GEN2025.ORS", march.Text());  // named for another month
  // Each Play starts the program anew in the same folder, so the cancelled choice and the
  // confirmed one do not affect each other.
  EXPECT_EQ(Play(at::Menu(0, 0) + "Esc\nwait 20\n"), platform::headless::SCRIPT_END);
  EXPECT_EQ(MesCor, 5);  // cancelled: nothing changed
  EXPECT_EQ(SVI, 0);
  EXPECT_EQ(NT, 30);

  EXPECT_EQ(Play(at::Menu(0, 0) + "Enter\nsnap loaded.png\n" + SAVE + "Enter\nwait 20\n"),
            platform::headless::SCRIPT_END);
  EXPECT_EQ(MesCor, 3);
  EXPECT_EQ(AnnCor, 2023);
  EXPECT_EQ(NT, 12);
  EXPECT_EQ(SVI, 1);
  EXPECT_EQ(SAL, 1);
  const Frame f = Snap("loaded.png");
  EXPECT_EQ(ColourIn(f, 14, {13, 43, 114, 59}), Glyphs("Marzo", tnorm, 63, 52));
  ExpectCell(f, 0, 3, 'D', 14);  // 4 March 2023 is a Saturday
  // Saved under the month read from inside the file, with the same text and CR LF line ends.
  EXPECT_EQ(Read("Mar2023.ORS"), Crlf(march.Text()));
}

TEST_F(Journey, ExportsFromTheMenuNameTheirFiles) {
  EXPECT_EQ(Play(DEVELOP + at::Menu(0, 2) + "snap txt.png\nEnter\n" + at::Menu(0, 3) + "snap htm.png\nEnter\nwait 20\n"),
            platform::headless::SCRIPT_END);
  ExpectDialog(Snap("txt.png"), "File esportato:", "Mag2024.TXT");
  ExpectDialog(Snap("htm.png"), "File esportato:", "Mag2024.HTM");
  EXPECT_NE(Read("Mag2024.TXT").find("Maggio 2024"), std::string::npos);
  EXPECT_NE(Read("Mag2024.HTM").find("<H1>Orsel di Maggio 2024</H1>"), std::string::npos);
}

// The clock the program starts with, the steps to play, and the month and year expected after
// them.
struct StepCase {
  const char* name;
  date today;
  std::string script;
  int mese, anno;
};

class MonthSteps : public Journey, public ::testing::WithParamInterface<StepCase> {};

TEST_P(MonthSteps, CarryTheYear) {
  const StepCase& c = GetParam();
  EXPECT_EQ(Play(c.script + "wait 20\n", c.today), platform::headless::SCRIPT_END);
  EXPECT_EQ(MesCor, c.mese);
  EXPECT_EQ(AnnCor, c.anno);
  const std::string year = std::to_string(c.anno);
  EXPECT_EQ(ColourIn(Snapshot(), 14, {35, 62, 92, 78}), Glyphs(year.c_str(), tnorm, 63, 71));
  // mese counts from 1 and stm from 0. The drawn title is compared as well as the globals, so a
  // step that forgets to redraw fails.
  EXPECT_EQ(ColourIn(Snapshot(), 14, {13, 43, 114, 59}), Glyphs(stm[c.mese - 1], tnorm, 63, 52));
}

// The last case steps twice, December 2023 to January and then February 2024: the year must change
// once, not at each step.
INSTANTIATE_TEST_SUITE_P(Journeys, MonthSteps,
                         ::testing::Values(StepCase{"BackFromJanuary", Day(2024, 1, 10), "Left\n", 12, 2023},
                                           StepCase{"ForwardFromDecember", Day(2023, 12, 31), "Right\n", 1, 2024},
                                           StepCase{"ButtonBackFromJanuary", Day(2024, 1, 10), "click 22 70\n", 12,
                                                    2023},
                                           StepCase{"ButtonForwardTwice", Day(2023, 12, 1),
                                                    "click 104 70\nclick 104 70\n", 2, 2024}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Journey, SteppingLoadsEachMonthsOwnListOrKeepsTheListWithAnEmptyTable) {
  MonthRows may, june, july;
  may.fig[0] = 25;
  may.cells = {"A"};
  june.mese = 6;
  june.fig[0] = 10;
  june.fig[1] = 4;
  june.cells = {"B"};
  Write("Mag2024.ORS", may.Text());
  Write("Giu2024.ORS", june.Text());
  Write("Lug2024.ORS", "7 2024\n40 7 5 3 0 2 2 2 0\nNome 1\n");  // declares more rows than it has
  // End moves the highlight away from the first row, so finding it there in June shows that
  // loading a month resets it.
  EXPECT_EQ(Play("End\nRight\nsnap june.png\nRight\nsnap july.png\nEnter\nwait 20\n"),
            platform::headless::SCRIPT_END);
  ExpectDialog(Snap("july.png"), "File danneggiato:", "Lug2024.ORS");
  const Frame f = Snap("june.png");
  ExpectCell(f, 0, 0, 'B', 14);  // 1 June 2024 is a Saturday
  EXPECT_EQ(At(f, 11, 93), 1);   // first row highlighted
  // Ten rows of 22 pixels from y 95 end at 315; from 316 down only the background colour may
  // appear, though May had listed 25 names.
  EXPECT_TRUE(Uniform(f, {11, 95 + 22 * 10 + 1, 116, 468}, 3));  // ten names only
  EXPECT_EQ(MesCor, 7);
  EXPECT_EQ(NT, 10);  // the broken July file is not read: the list stays
  EXPECT_EQ(NAL, 4);
  EXPECT_EQ(SVI, 0);
  EXPECT_EQ(ini, 0);
  EXPECT_EQ(pe, 0);
  EXPECT_TRUE(TableEmpty(Snapshot()));
}

// Years run 1 to 9999, so every name built from one stays 8.3: December
// 9999 is saved and loads again, and the step past it does not happen, nor
// the step before January 1. A year outside is never written, its file is
// refused when read, and a clock beyond starts on the last year.
TEST_F(Journey, MonthStepsEndAtTheFirstAndLastYearTaken) {
  // The last Right is the step past the end: month, year and the developed, saved table must all
  // stay as they were.
  EXPECT_EQ(Play(DEVELOP + SAVE + "Enter\nRight\nwait 20\n", Day(9999, 12, 15)),
            platform::headless::SCRIPT_END);
  EXPECT_EQ(MesCor, 12);
  EXPECT_EQ(AnnCor, 9999);
  EXPECT_EQ(SVI, 1);
  EXPECT_EQ(SAL, 1);
  EXPECT_EQ(LeggiFile("Dic9999.ORS"), 1);
  EXPECT_EQ(Play("Left\nwait 20\n", Day(1, 1, 15)), platform::headless::SCRIPT_END);
  EXPECT_EQ(MesCor, 1);
  EXPECT_EQ(AnnCor, 1);
  // Both neighbours of the range, a negative year and a far larger one. They are set straight into
  // the globals, as stepping does not reach them.
  for (int year : {0, 10000, -10000, 32767}) {
    AnnCor = year;
    MesCor = 1;
    const std::string name = "Gen" + std::to_string(year) + ".ORS";
    EXPECT_EQ(ScriviFile(name.c_str()), 0) << year;
    // Checked before the Write below creates a file of this very name.
    EXPECT_FALSE(Exists(name)) << year;
    // Thirteen bytes hold an 8.3 name and its terminator; "Gen-10000.ORS" would need fourteen.
    // Starting from "x" means a buffer handed back untouched does not pass for the empty name.
    char built[13] = "x";
    EXPECT_STREQ(MeseFile(built, 1, year), "") << year;
    // One worker declared and one row given, so the row count agrees and gives no reason of its
    // own for a refusal.
    Write(name, "1 " + std::to_string(year) + "\r\n1 1 0 0 0 1 0 0 0\r\nNome             A\r\n");
    EXPECT_EQ(LeggiFile(name.c_str()), 0) << year;
  }
  EXPECT_EQ(Play("wait 20\n", Day(32767, 5, 15)), platform::headless::SCRIPT_END);
  EXPECT_EQ(AnnCor, 9999);
}

}  // namespace
}  // namespace apptest
