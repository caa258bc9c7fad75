// Journeys of the worker list (moving, renaming, inserting, deleting) and of
// the cell editor.
#include "tests/journeys/app/journey.h"

namespace apptest {
namespace {

// Plays scripted keys and clicks into the program, then checks the globals the run leaves behind,
// such as L, Nam, ini and pe, together with the pixels of captured frames. A test that needs a
// particular list or month writes Orsel.Cfg or Mag2024.ORS before calling Play; the others start
// from the default names. Play returns END when the script ran out with the program still running,
// and 0 when the program was left through its exit question.
const int END = platform::headless::SCRIPT_END;

struct MoveCase {
  const char* name;
  int nt;
  std::string script;
  // Seventeen rows show at once, so with 30 workers ini stops at 30 - 17 = 13 and pe at 16. The
  // highlighted name is then number 13 + 16 + 1 = 30, the last.
  int ini, pe;
};

class Movement : public Journey, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Movement, KeepsTheHighlightOnItsRowWhileTheListScrolls) {
  const MoveCase& c = GetParam();
  Write("Orsel.Cfg", Config(c.nt));
  EXPECT_EQ(Play(c.script + "wait 20\n"), END);
  EXPECT_EQ(ini, c.ini);
  EXPECT_EQ(pe, c.pe);
  EXPECT_STREQ(Nam[pe].s, ("Nome " + std::to_string(c.ini + c.pe + 1)).c_str());
  // The ring's corner lies 22 pixels lower for each row: for pe 16 at y 93 + 352 = 445. This
  // catches a ring drawn on another row than the globals say.
  EXPECT_EQ(ColourIn(Snapshot(), 1, {10, 92, 117, 469}).count({11, 93 + 22 * c.pe}), 1u);
}

// A page down first scrolls as far as the list allows and leaves the highlight on its row; only
// when nothing is left to scroll does the highlight go to the last row. Page up mirrors this: 13,
// 16 becomes 0, 16 and then 0, 0.
INSTANTIATE_TEST_SUITE_P(
    Journeys, Movement,
    ::testing::Values(MoveCase{"DownToRow16", 30, Repeat("Down", 16), 0, 16},
                      MoveCase{"DownPastRow16Scrolls", 30, Repeat("Down", 17), 1, 16},
                      MoveCase{"PageDownStopsAtTheEnd", 30, "PgDn\n", 13, 0},
                      MoveCase{"SecondPageDownMovesTheHighlight", 30, "PgDn\nPgDn\n", 13, 16},
                      MoveCase{"EndAfterThat", 30, "PgDn\nPgDn\nEnd\n", 13, 16},
                      MoveCase{"EndThenPageUp", 30, "End\nPgUp\n", 0, 16},
                      MoveCase{"EndThenPageUpTwice", 30, "End\nPgUp\nPgUp\n", 0, 0},
                      MoveCase{"EndThenHome", 30, "End\nHome\n", 0, 0},
                      MoveCase{"UpAtTheTop", 30, "Up\n", 0, 0},
                      MoveCase{"UpScrollsBack", 30, "End\nUp\n", 13, 15},
                      MoveCase{"FiveWorkersNeverScroll", 5, Repeat("Down", 6) + "PgDn\nEnd\n", 0, 4},
                      MoveCase{"LastButton", 30, "click 552 13\n", 13, 16},
                      MoveCase{"PageDownButton", 30, "click 526 13\n", 13, 0},
                      MoveCase{"RowDownButton", 30, "click 500 13\n", 0, 1},
                      MoveCase{"FirstButton", 30, "End\nclick 422 13\n", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Journey, AHeldMovementButtonRepeats) {
  Write("Orsel.Cfg", Config(30));
  // The 1000 ms hold gives about 17 repeats, enough to bring pe to its limit of 16. Surplus steps
  // scroll the list and raise ini instead, so pe can be checked exactly.
  EXPECT_EQ(Play("move 500 13\npress\nwait 1000\nrelease\nwait 20\n"), END);
  // One step per repeat: the first after 0.5 s, then one every 0.03 s.
  EXPECT_GE(ini + pe, 10);
  EXPECT_EQ(pe, 16);
}

struct RenameCase {
  const char* name;
  std::string script;
  int row;
  const char* expected;
};

class Rename : public Journey, public ::testing::WithParamInterface<RenameCase> {};

// Twelve is the length of "Lavoratore 1", and of the other one-digit default names edited here.
const std::string CLEAR = Repeat("Backspace", 12);

TEST_P(Rename, ChangesTheSelectedNameAndMarksTheMonthUnsaved) {
  const RenameCase& c = GetParam();
  EXPECT_EQ(Play(c.script + "wait 20\n"), END);
  EXPECT_EQ(pe, c.row);
  EXPECT_STREQ(L[c.row].nom, c.expected);
  EXPECT_STREQ(Nam[c.row].s, c.expected);
  // Compares the row's whole set of colour 14 pixels, so remains of a longer old name fail just as
  // missing strokes do.
  EXPECT_EQ(ColourIn(Snapshot(), 14, {14, 96 + 22 * c.row, 113, 113 + 22 * c.row}),
            Glyphs(c.expected, tsm, 63, 105 + 22 * c.row));
  // This holds for the cases that keep the old name too: an empty entry or Esc also leaves SAL at
  // 0.
  EXPECT_EQ(SAL, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Journeys, Rename,
    ::testing::Values(RenameCase{"Enter", "Enter\n" + CLEAR + Type("Mario Rossi") + "Enter\n", 0, "Mario Rossi"},
                      RenameCase{"TextLineTypesAllOfIt", "Enter\n" + CLEAR + "text Mario Rossi\nEnter\n", 0,
                                 "Mario Rossi"},
                      RenameCase{"ClickOnAName", at::ClickName(3) + CLEAR + Type("Anna") + "Enter\n", 3, "Anna"},
                      RenameCase{"AtMost16", "Enter\n" + CLEAR + Type("ABCDEFGHIJKLMNOPQRST") + "Enter\n", 0,
                                 "ABCDEFGHIJKLMNOP"},
                      RenameCase{"EmptyKeepsTheName", "Down\nEnter\n" + CLEAR + "Enter\n", 1, "Lavoratore 2"},
                      RenameCase{"EscKeepsTheName", "Enter\n" + Type("zz") + "Esc\n", 0, "Lavoratore 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Journey, InsertingTakesTheSelectedPlaceAndEmptiesTheTable) {
  Write("Orsel.Cfg", Config(30));
  // Two Downs select index 2. The new worker takes that index, and the old one there and those
  // after it move up by one, so "Nome 30" ends at index 30. Enter accepts the offered name.
  EXPECT_EQ(Play(DEVELOP + "Down\nDown\nIns\nsnap editing.png\nEnter\nwait 20\n"), END);
  EXPECT_EQ(NT, 31);
  EXPECT_STREQ(L[1].nom, "Nome 2");
  EXPECT_STREQ(L[2].nom, "Lavoratore 3");
  EXPECT_STREQ(L[3].nom, "Nome 3");
  EXPECT_STREQ(L[30].nom, "Nome 30");
  EXPECT_EQ(SVI, 0);
  EXPECT_EQ(SAL, 0);
  EXPECT_TRUE(TableEmpty(Snap("editing.png")));  // emptied before the editor opened
  EXPECT_TRUE(TableEmpty(Snapshot()));
  EXPECT_STREQ(Nam[2].s, "Lavoratore 3");
}

TEST_F(Journey, NoInsertBeyondAHundredWorkers) {
  Write("Orsel.Cfg", Config(100));
  EXPECT_EQ(Play("Ins\nsnap refused.png\nEnter\nwait 20\n"), END);
  ExpectDialog(Snap("refused.png"), "Impossibile inserire", "altri lavoratori!");
  EXPECT_EQ(NT, 100);
  EXPECT_STREQ(L[0].nom, "Nome 1");
}

struct DeleteFigures {
  const char* name;
  // Both arrays run in the order A, B, C, D. When a sum exceeds the workers left, the last figure
  // above zero drops by one: with nine workers 4 + 3 + 3 + 0 becomes 4 + 3 + 2 + 0, while a
  // Saturday sum of 6 stays.
  int weekday[4], saturday[4];
  int weekday_after[4], saturday_after[4];
};

class DeleteLowers : public Journey, public ::testing::WithParamInterface<DeleteFigures> {};

TEST_P(DeleteLowers, TheFiguresThatNoLongerFit) {
  const DeleteFigures& c = GetParam();
  Write("Orsel.Cfg", Config(10, c.weekday, c.saturday));
  EXPECT_EQ(Play("Del\nsnap confirm.png\ntext s\nwait 20\n"), END);
  ExpectDialog(Snap("confirm.png"), "Cancellare il", "lavoratore selezionato?");
  EXPECT_EQ(NT, 9);
  EXPECT_STREQ(L[0].nom, "Nome 2");
  const int after[8] = {NAL, NBL, NCL, NDL, NAS, NBS, NCS, NDS};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(after[i], c.weekday_after[i]) << "weekday figure " << i;
    EXPECT_EQ(after[4 + i], c.saturday_after[i]) << "Saturday figure " << i;
  }
  EXPECT_EQ(NTL, c.weekday_after[0] + c.weekday_after[1] + c.weekday_after[2] + c.weekday_after[3]);
  EXPECT_EQ(NTS, c.saturday_after[0] + c.saturday_after[1] + c.saturday_after[2] + c.saturday_after[3]);
}

INSTANTIATE_TEST_SUITE_P(Journeys, DeleteLowers,
                         ::testing::Values(DeleteFigures{"D", {4, 3, 2, 1}, {2, 2, 2, 0}, {4, 3, 2, 0}, {2, 2, 2, 0}},
                                           DeleteFigures{"C", {4, 3, 3, 0}, {5, 3, 2, 0}, {4, 3, 2, 0}, {5, 3, 1, 0}},
                                           DeleteFigures{"A", {10, 0, 0, 0}, {9, 0, 0, 0}, {9, 0, 0, 0}, {9, 0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Journey, DeletingNeedsAYesAndNeverTheLastWorker) {
  Write("Orsel.Cfg", Config(10));
  EXPECT_EQ(Play("Del\ntext n\nwait 20\n"), END);
  EXPECT_EQ(NT, 10);
  Write("Orsel.Cfg", Config(1));
  // With a single worker Del must not even ask, so the script holds no answer and the first dialog
  // line has to be empty.
  EXPECT_EQ(Play("Del\nsnap after.png\nwait 20\n"), END);
  EXPECT_TRUE(DialogLine(Snap("after.png"), 0).empty());
  EXPECT_EQ(NT, 1);
}

TEST_F(Journey, DeletingAtTheEndOfAScrolledListKeepsItFull) {
  Write("Orsel.Cfg", Config(30));
  // End gives ini 13 and pe 16. With 29 workers the last full window starts at 29 - 17 = 12, so
  // the list scrolls back by one and the highlight keeps its row.
  EXPECT_EQ(Play("End\nDel\ntext s\nwait 20\n"), END);
  EXPECT_EQ(NT, 29);
  EXPECT_EQ(ini, 12);
  EXPECT_EQ(NV, 17);
  EXPECT_EQ(pe, 16);
  EXPECT_STREQ(Nam[16].s, "Nome 29");
  EXPECT_STREQ(L[28].nom, "Nome 29");
}

TEST_F(Journey, DeletingTheLastOfTenErasesItsRowAndMovesTheHighlightUp) {
  Write("Orsel.Cfg", Config(10));
  EXPECT_EQ(Play(DEVELOP + "End\nDel\ntext s\nwait 20\n"), END);
  EXPECT_EQ(NT, 9);
  // Ten workers fit without scrolling, so here the highlight itself has to move, from row 9 to row
  // 8.
  EXPECT_EQ(pe, 8);
  EXPECT_EQ(SVI, 0);
  const Frame f = Snapshot();
  EXPECT_TRUE(Uniform(f, {11, 95 + 22 * 9, 116, 468}, 3));  // name, ring and cells of row 9 gone
  EXPECT_TRUE(Uniform(f, {131, 95 + 22 * 9, 626, 468}, 3));
  EXPECT_EQ(At(f, 11, 93 + 22 * 8), 1);
  EXPECT_TRUE(TableEmpty(f));
}

// Cell editing on a month file with blank cells. May 2024: 1 May is a
// holiday on a Wednesday, 2 May a Thursday, 4 May a Saturday.
TEST_F(Journey, CellClicksCycleByTheKindOfDay) {
  MonthRows m;
  // One string per worker, indexed by the zero-based day: "   L" puts L on 4 May.
  m.cells = {"", "   L", " \xB0", " X"};
  Write("Mag2024.ORS", m.Text());
  struct Step {
    int i, j, clicks;
    std::string seen;  // the cell after each click
    int col;
  };
  // The kind of day decides the cycle. After D comes L on a weekday, the rest mark on a weekday
  // holiday, and a blank straight away on a Saturday. An L already on a Saturday is outside that
  // cycle and goes to A.
  const Step steps[] = {
      {0, 1, 6, "ABCDL ", 15},           // a weekday
      {0, 3, 5, "ABCD ", 14},            // a Saturday
      {1, 3, 1, "A", 14},                // a Saturday holding the free day
      {0, 0, 6, "ABCD\xB0 ", 4},         // a holiday on a weekday
      {2, 1, 1, "\xB0", 15},             // the rest mark on a working day stays
      {3, 1, 1, "X", 15},                // so does a letter of no shift
  };
  std::string script;
  for (const Step& s : steps)
    for (int k = 0; k < s.clicks; ++k)
      script += at::ClickCell(s.i, s.j) + "snap c" + std::to_string(s.i) + std::to_string(s.j) + "_" +
                std::to_string(k) + ".png\n";
  // Press on one cell and release on the next; press and release outside
  // the grid, or in the gap between two rows.
  script += "move " + at::Cell(4, 1) + "\npress\nmove " + at::Cell(4, 2) + "\nrelease\n";
  script += "move " + at::Cell(5, 1) + "\npress\nmove 139 472\nrelease\n";
  // y 248 falls between rows 6 and 7, so both are checked below for a stray change.
  script += "move " + at::Cell(6, 1) + "\npress\nmove 155 248\nrelease\n";
  // The n declines saving, which keeps the file as written; the s then confirms the exit, hence
  // the 0 from Play.
  script += "Esc\nsnap unsaved.png\ntext n\ntext s\n";
  EXPECT_EQ(Play(script), 0);

  for (const Step& s : steps)
    for (int k = 0; k < s.clicks; ++k) {
      SCOPED_TRACE(testing::Message() << "cell " << s.i << ", " << s.j << " click " << k + 1);
      ExpectCell(Snap("c" + std::to_string(s.i) + std::to_string(s.j) + "_" + std::to_string(k) + ".png"), s.i,
                 s.j, s.seen[k], s.col);
    }
  EXPECT_EQ(L[0].tur[1], ' ');
  EXPECT_EQ(L[1].tur[3], 'A');
  EXPECT_EQ(L[2].tur[1], '\xB0');
  EXPECT_EQ(L[4].tur[1], ' ');
  // The release decides: the cell under it changes and the pressed one stays blank.
  EXPECT_EQ(L[4].tur[2], 'A');
  EXPECT_EQ(L[5].tur[1], ' ');
  EXPECT_EQ(L[6].tur[1], ' ');
  EXPECT_EQ(L[7].tur[1], ' ');
  ExpectDialog(Snap("unsaved.png"), "Vuoi salvare", "le modifiche ?");
  EXPECT_EQ(Read("Mag2024.ORS"), m.Text());
}

}  // namespace
}  // namespace apptest
