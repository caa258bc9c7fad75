// The main screen's drawing on exact pixels: header, main window, day
// labels, cells and the selection ring.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "DATA/date.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "rota/app/commands.h"
#include "rota/app/month_table.h"
#include "rota/app/screen.h"
#include "rota/app/worker_list.h"
#include "rota/core/state.h"
#include "tests/support/folder.h"
#include "tests/support/pixels.h"

namespace {

using namespace support;

constexpr TStyle PLAIN_SMALL = {2, 0, 4, 0, 1, 1};
constexpr TStyle CELL_TEXT = {0, 0, 1, 0, 1, 1};

// The struct's braces take the day before the month, so the arguments change places here; the
// casts are needed because braces refuse to narrow an int.
date Day(int y, int m, int d) { return {static_cast<short>(y), static_cast<unsigned char>(d), static_cast<unsigned char>(m)}; }

// The state of a fresh start without files, in an empty folder.
class MainScreen : public ::testing::Test {
 protected:
  // The screen, the queued input and the program's state are globals that outlive a test, so each
  // test starts by putting them back. The scratch folder is a member, built before SetUp runs, so
  // it is already in place here. A pe of -1 means that no row is highlighted.
  void SetUp() override {
    platform::reset_surface();
    platform::input::reset();
    ResetState();
    LoadMenu();
    ini = 0;
    pe = -1;
  }
  // Sets the globals only; a test must then call DisFin or DisTab to see the month on the screen.
  void Month(int y, int m) {
    AnnCor = y;
    MesCor = static_cast<unsigned char>(m);
  }

 private:
  ScratchFolder folder_;
};

// The 8 outline positions around a text, as the outline effect draws them.
Pixels Outline(const Pixels& g) {
  // The union of the eight one-pixel shifts also covers pixels of the text itself wherever two of
  // its pixels touch, so these are taken out at the end. Two pixels side by side give a 4 by 3
  // block less the 2 themselves, 10 outline pixels.
  Pixels r;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx || dy) r = Union(r, Shifted(g, dx, dy));
  for (const auto& p : g) r.erase(p);
  return r;
}

// A raised or sunken panel with no border and a 1-pixel bevel.
void ExpectBevel(const Frame& f, Rect r, int light, int face, int dark) {
  // Corners are inclusive, and only nine points are sampled, so tests that care about the inside
  // add Uniform or ColourIn. For the panel 0, 0, 226, 26 the light top edge runs to x 225, the
  // corner at 226, 0 has the face colour, and the dark right edge starts at 226, 1. A sunken panel
  // is checked by passing the dark colour as light.
  EXPECT_EQ(At(f, r.x1, r.y1), light);
  EXPECT_EQ(At(f, r.x2 - 1, r.y1), light);
  EXPECT_EQ(At(f, r.x1, r.y2 - 1), light);
  EXPECT_EQ(At(f, r.x2, r.y1), face);  // the two bevel corners take the face
  EXPECT_EQ(At(f, r.x1, r.y2), face);
  EXPECT_EQ(At(f, r.x2, r.y2), dark);
  EXPECT_EQ(At(f, r.x1 + 1, r.y2), dark);
  EXPECT_EQ(At(f, r.x2, r.y1 + 1), dark);
  EXPECT_EQ(At(f, r.x1 + 1, r.y1 + 1), face);
}

TEST_F(MainScreen, HeaderPanelsTitleAndButtons) {
  DisMenu();
  const Frame f = Snapshot();
  const Rect panels[4] = {{0, 0, 226, 26}, {231, 0, 400, 26}, {405, 0, 569, 26}, {574, 0, 639, 26}};
  for (const Rect& p : panels) ExpectBevel(f, p, 10, 2, 8);
  // Each gap is four pixels wide: 227 to 230 lies between the panel that ends at 226 and the one
  // that starts at 231.
  for (int gap : {227, 401, 570})
    EXPECT_TRUE(Uniform(f, {gap, 0, gap + 3, 26}, 0)) << "gap at x " << gap;
  EXPECT_TRUE(Uniform(f, {0, 27, 639, 29}, 0));
  ExpectBevel(f, {0, 30, 639, 479}, 11, 3, 8);
  EXPECT_TRUE(Uniform(f, {1, 31, 638, 478}, 3));

  // The doubled title: yellow where either copy lies, black outline around.
  const TStyle title = {2, 0, 7, 0, 1, 1};
  const Pixels g316 = Glyphs("Calvendori", title, 316, 9), g315 = Glyphs("Calvendori", title, 315, 9);
  const Pixels yellow = Union(g316, g315);
  // Each copy's outline falls partly on the other copy, one pixel away. Yellow wins there, so both
  // copies are taken out of the expected black.
  Pixels black = Union(Outline(g316), Outline(g315));
  for (const auto& p : yellow) black.erase(p);
  EXPECT_EQ(ColourIn(f, 14, {232, 1, 399, 25}), yellow);
  EXPECT_EQ(ColourIn(f, 0, {232, 1, 399, 25}), black);

  const char* labels[6] = {"\xDE\x11", "\x11\x11", "\x11", "\x10", "\x10\x10", "\x10\xDD"};
  for (int i = 0; i < 6; ++i) {
    // Buttons are 25 pixels wide at a step of 26, which leaves one pixel between them; the last
    // spans 540 to 564. The bevel starts one pixel inside the border ring.
    const int x1 = 410 + 26 * i;
    EXPECT_EQ(Mov[i].x1, x1);
    EXPECT_EQ(Mov[i].x2, x1 + 24);
    EXPECT_STREQ(Mov[i].s, labels[i]);
    EXPECT_EQ(At(f, x1, 3), 0);  // border ring
    EXPECT_EQ(At(f, x1 + 24, 23), 0);
    EXPECT_EQ(At(f, x1 + 1, 4), 15);  // raised grey button
    EXPECT_EQ(At(f, x1 + 23, 22), 8);
  }
  EXPECT_EQ(ColourIn(f, 15, {575, 1, 638, 25}), Glyphs("Orsel 2026", PLAIN_SMALL, 606, 14));
  EXPECT_EQ(At(f, 2, 2), 0);  // the menu bar's first title button
  EXPECT_STREQ(Menu.p[2].s, "Azioni");
}

// Menu::Check numbers the items through the menus in this order (1 "Carica"
// to 17 "About").
TEST_F(MainScreen, MenuBarHoldsTheFourMenusWithTheirItemsInOrder) {
  const char* const titles[4] = {"File", "Setup", "Azioni", "?"};
  const std::vector<std::vector<std::string>> items = {
      {"Carica", "Salva", "Esporta .TXT", "Esporta .HTM", "Esci"},
      {"Parametri", "Def. Orsel", "Carica config.", "Salva config."},
      {"Inserisci", "Cancella", "Sviluppa norm.", "Sviluppa cond.", "Stampa"},
      {"Aiuto", "Informazioni", "About"},
  };
  // The counts are asserted, not just expected, because the loops below run to the menu's own
  // counts and would index past the expected lists if those were larger.
  ASSERT_EQ(Menu.nt, 4);
  for (int t = 0; t < 4; ++t) {
    EXPECT_STREQ(Menu.tit[t], titles[t]);
    ASSERT_EQ(Menu.nm[t], static_cast<int>(items[t].size())) << titles[t];
    for (int i = 0; i < Menu.nm[t]; ++i) EXPECT_EQ(Menu.voc[t][i], items[t][i]) << titles[t];
  }
}

TEST_F(MainScreen, FebruaryHas28DayColumnsAndLabelsInDayColours) {
  Month(2025, 2);  // 1 February 2025 is a Saturday
  DisFin();
  const Frame f = Snapshot();
  // Light and dark are swapped against the raised panels: these four are sunken, with 8 at the top
  // left and 11 at the bottom right.
  for (Rect p : {Rect{10, 40, 117, 81}, Rect{128, 40, 629, 81}, Rect{10, 92, 117, 469}, Rect{128, 92, 629, 469}})
    ExpectBevel(f, p, 8, 3, 11);

  EXPECT_EQ(ColourIn(f, 14, {13, 43, 114, 59}), Glyphs("Febbraio", tnorm, 63, 52));
  EXPECT_EQ(ColourIn(f, 14, {35, 62, 92, 78}), Glyphs("2025", tnorm, 63, 71));
  // The two buttons in Con stand either side of the year and reach the same outer edges, 13 and
  // 114, as the box with the month's name above.
  EXPECT_EQ(Con[0].x1, 13);
  EXPECT_EQ(Con[1].x2, 114);
  EXPECT_STREQ(Con[0].s, "<");
  EXPECT_EQ(At(f, 13, 62), 0);
  EXPECT_EQ(At(f, 114, 78), 0);

  struct Label {
    int j;
    const char* num;
    const char* wd;
    int col;
  };
  const Label labels[] = {{0, "1", "Sa", 14}, {1, "2", "Do", 4}, {2, "3", "Lu", 15}, {27, "28", "Ve", 15}};
  for (const Label& l : labels) {
    SCOPED_TRACE(l.num);
    // Column j holds day j + 1 and is 16 pixels wide with no gap, so the 28th, j = 27, spans 563
    // to 578. The space for the missing days therefore starts at 579 and ends at 626, the right
    // edge of a 31st column.
    const int x1 = 131 + 16 * l.j, x2 = x1 + 15;
    ExpectBevel(f, {x1, 43, x2, 60}, 11, 3, 8);
    ExpectBevel(f, {x1, 61, x2, 78}, 11, 3, 8);
    EXPECT_EQ(ColourIn(f, l.col, {x1 + 1, 44, x2 - 1, 59}), Glyphs(l.num, PLAIN_SMALL, (x1 + x2) / 2, 52));
    EXPECT_EQ(ColourIn(f, l.col, {x1 + 1, 62, x2 - 1, 77}), Glyphs(l.wd, PLAIN_SMALL, (x1 + x2) / 2, 70));
  }
  // Days 29 to 31 are panel face, in the labels and in the table.
  EXPECT_TRUE(Uniform(f, {579, 43, 626, 78}, 3));
  EXPECT_TRUE(Uniform(f, {579, 93, 626, 467}, 3));
  EXPECT_EQ(At(f, 578, 50), 8);  // the 28th label's dark right edge
}

TEST_F(MainScreen, CellsShowTheirValueInTheDayColour) {
  Month(2024, 5);  // 1 May a holiday on a Wednesday, 4 May a Saturday
  SVI = 1;
  // Set by hand because this test calls DisTab without DisFin. Seventeen rows at a step of 22 from
  // y 95 end at 466, inside the table panel.
  NV = 17;
  L[0].tur[0] = RIPOSO;
  L[0].tur[1] = 'A';
  L[0].tur[3] = 'B';
  L[2].tur[4] = 'L';
  struct Case {
    int i, j;
    char ch;
    int col;
  };
  // The row and day indexes count from 0. The last case is a cell that nothing above fills, which
  // must show as a blank.
  const Case cases[] = {{0, 0, RIPOSO, 4}, {0, 1, 'A', 15}, {0, 3, 'B', 14}, {2, 4, 'L', 4}, {1, 1, ' ', 15}};
  DisTab();
  const Frame f = Snapshot();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.i << " day " << c.j + 1);
    const int x1 = 131 + 16 * c.j, y1 = 95 + 22 * c.i, x2 = x1 + 15, y2 = y1 + 19;
    ExpectBevel(f, {x1, y1, x2, y2}, 11, 3, 8);
    const char s[2] = {c.ch, 0};
    const Pixels glyph = Glyphs(s, CELL_TEXT, (x1 + x2) / 2, (y1 + y2) / 2 + 1);
    EXPECT_EQ(ColourIn(f, c.col, {x1 + 1, y1 + 1, x2 - 1, y2 - 1}), glyph);
    // The inside of a cell is 14 by 18 pixels, 252 in all. Face and glyph pixels must add up to
    // that, so no third colour can hide there.
    EXPECT_EQ(ColourIn(f, 3, {x1 + 1, y1 + 1, x2 - 1, y2 - 1}).size(), size_t(14 * 18) - glyph.size());
    // Keeps the comparison from passing on nothing: a letter must cover some pixels and a blank
    // none.
    EXPECT_EQ(c.ch == ' ', glyph.empty());
  }
}

TEST_F(MainScreen, FiveWorkersGiveFiveRows) {
  Month(2024, 5);
  NT = 5;
  DelTab();
  SVI = 1;
  DisFin();
  EvidPul(4);
  const Frame f = Snapshot();
  EXPECT_EQ(NV, 5);
  // The fifth row, index 4, runs from y 183 to 202. Its highlight ring reaches 204, so the empty
  // area checked below starts at 205.
  ExpectBevel(f, {13, 95 + 22 * 4, 114, 114 + 22 * 4}, 11, 9, 8);
  ExpectBevel(f, {131, 95 + 22 * 4, 146, 114 + 22 * 4}, 11, 3, 8);
  EXPECT_TRUE(Uniform(f, {11, 95 + 22 * 5, 116, 468}, 3));
  EXPECT_TRUE(Uniform(f, {131, 95 + 22 * 5, 626, 468}, 3));
}

// The rectangles 1 and 2 pixels outside name button i.
Pixels Ring(int i) {
  // Rows are 20 pixels high at a step of 22, so neighbouring rings share the two-pixel gap between
  // them: rings 2 and 3 both cover y 159 and 160.
  Pixels r;
  const int y1 = 95 + 22 * i, y2 = 114 + 22 * i;
  for (int d : {1, 2}) {
    for (int x = 13 - d; x <= 114 + d; ++x) {
      r.insert({x, y1 - d});
      r.insert({x, y2 + d});
    }
    for (int y = y1 - d; y <= y2 + d; ++y) {
      r.insert({13 - d, y});
      r.insert({114 + d, y});
    }
  }
  return r;
}

TEST_F(MainScreen, HighlightRingFillsTheGapAroundTheNameAndMoves) {
  Month(2024, 5);
  DisFin();
  const Frame before = Snapshot();
  EvidPul(2);
  Frame f = Snapshot();
  const Pixels ring2 = Ring(2), ring3 = Ring(3);
  EXPECT_EQ(pe, 2);
  EXPECT_EQ(ColourIn(f, 1, {10, 92, 117, 469}), ring2);
  // Nothing outside the ring may change. The assertion stops at the first wrong pixel instead of
  // reporting up to 307200 of them.
  for (int y = 0; y < SCREEN_H; ++y)
    for (int x = 0; x < SCREEN_W; ++x)
      if (!ring2.count({x, y})) {
        ASSERT_EQ(At(f, x, y), At(before, x, y)) << x << ", " << y;
      }
  // The ring lies exactly on the 2-pixel gaps above and below the row.
  EXPECT_TRUE(Uniform(f, {13, 137, 114, 138}, 1));
  EXPECT_TRUE(Uniform(f, {13, 159, 114, 160}, 1));

  EvidPul(3);
  f = Snapshot();
  EXPECT_EQ(ColourIn(f, 1, {10, 92, 117, 469}), ring3);
  // Moving the highlight must give the old ring back to the panel face, except in the gap that the
  // new ring now covers.
  for (const auto& [x, y] : ring2)
    if (!ring3.count({x, y})) {
      EXPECT_EQ(At(f, x, y), 3) << x << ", " << y;
    }

  // A row of -1 takes the highlight away, and the whole screen must then equal the one drawn
  // before any row was highlighted.
  EvidPul(-1);
  EXPECT_EQ(pe, -1);
  EXPECT_EQ(Snapshot(), before);
}

// Sixteen of the widest letters are a name the editor accepts: drawn whole,
// on the button's face, clear of its bevel and of the highlight ring.
TEST_F(MainScreen, SixteenWideLettersStayInsideTheNameButton) {
  Month(2024, 5);
  NT = 2;
  std::strcpy(L[0].nom, "MMMMMMMMMMMMMMMM");
  std::strcpy(L[1].nom, "WWWWWWWWWWWWWWWW");
  DisFin();
  EvidPul(0);
  const Frame f = Snapshot();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(L[i].nom);
    const int y1 = 95 + 22 * i, y2 = 114 + 22 * i;
    // The search reaches past the button on all sides, so letters that spill over are found. The
    // same set must then come from the button's inside alone, which shows that none lies on the
    // bevel or beyond.
    const Pixels name = ColourIn(f, 14, {8, y1 - 3, 119, y2 + 3});
    EXPECT_EQ(name, Glyphs(L[i].nom, PLAIN_SMALL, 63, (y1 + y2) / 2 + 1));
    EXPECT_EQ(ColourIn(f, 14, {14, y1 + 1, 113, y2 - 1}), name);
  }
}

TEST(ColorDay, RedForSundaysAndHolidaysYellowForSaturdays) {
  struct Case {
    date d;
    int col;
  };
  // 1 November 2025 is both a Saturday and a holiday and must be red: the holiday comes before the
  // Saturday's yellow, which 8 November gets.
  const Case cases[] = {
      {Day(2025, 1, 1), 4},  {Day(2025, 1, 5), 4},   {Day(2025, 1, 6), 4},  {Day(2025, 1, 4), 14},
      {Day(2025, 11, 1), 4}, {Day(2025, 11, 8), 14}, {Day(2025, 1, 7), 15}, {Day(2024, 5, 1), 4},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorDay(c.d), c.col) << c.d.da_day << "/" << int(c.d.da_mon);
}

}  // namespace
