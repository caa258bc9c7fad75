/*
 * Checks the seven-segment number display by comparing the pixels it draws with a small model of
 * the digits. Shown builds and draws a display on a fixed face, Lit gives the pixels one symbol
 * should light, and PixelsOf reads back what is on the surface. Because that surface is shared, a
 * test that draws several displays must reset it in between.
 */
#include "GOBJ/Display.h"

#include "screen.h"

namespace gobjtest {
namespace {

using Displays = Screen;

constexpr int LIT = 12;
constexpr int MINUS = 10;

// The lit pixels of a symbol in the cell whose top-left corner is (x, y).
Pixels Lit(int x, int y, int symbol) {
  // Each string lists the segments lit for a digit, as indexes into ends; entry 10 lights only the
  // middle bar and is the minus sign.
  static const char* const segs[11] = {"012345", "12",   "01346",   "01236", "1256", "02356",
                                       "023456", "012",  "0123456", "012356", "6"};
  // Inclusive rectangles {left, top, right, bottom} in a cell 6 wide and 11 high.
  static const int ends[7][4] = {{1, 0, 4, 0}, {5, 1, 5, 4}, {5, 6, 5, 9}, {1, 10, 4, 10},
                                 {0, 6, 0, 9}, {0, 1, 0, 4}, {1, 5, 4, 5}};
  Pixels s;
  for (const char* k = segs[symbol]; *k; ++k) {
    const int* e = ends[*k - '0'];
    for (int px = e[0]; px <= e[2]; ++px)
      for (int py = e[1]; py <= e[3]; ++py) s.insert({x + px, y + py});
  }
  return s;
}

Display Shown(int num, int cmax, int g) {
  Display d;
  d.SetShow(100, 100, 140, 120, fnorm, 0, 15, 7, 8, num, cmax, g, LIT);
  return d;
}

TEST_F(Displays, CellsAreCentredAndSpaced) {
  struct Cell {
    int x, symbol;
  };
  // Cells step by 8 + 2g and the row stays centred: two cells stand at 114 and 122 with g 0, at
  // 113 and 123 with g 1. Digits beyond cmax are lost from the left, so 123 shows 23, while a
  // minus takes a cell of its own.
  struct Case {
    int num, cmax, g;
    std::vector<Cell> cells;  // all at y 105
  } cases[] = {
      {7, 2, 0, {{118, 7}}},
      {0, 3, 0, {{118, 0}}},
      {11, 2, 0, {{114, 1}, {122, 1}}},
      {11, 2, 1, {{113, 1}, {123, 1}}},
      {-5, 2, 0, {{114, MINUS}, {122, 5}}},
      {123, 2, 0, {{114, 2}, {122, 3}}},
      {-123, 3, 0, {{106, MINUS}, {114, 1}, {122, 2}, {130, 3}}},
      {8, 0, 0, {{118, 8}}},  // cmax below 1 takes one digit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.num);
    platform::reset_surface();
    Shown(c.num, c.cmax, c.g);
    Pixels expected;
    for (const auto& cell : c.cells) expected.merge(Lit(cell.x, 105, cell.symbol));
    EXPECT_EQ(PixelsOf(LIT), expected);
  }
}

TEST_F(Displays, UnlitSegmentsTakeTheFaceColour) {
  Display d = Shown(8, 1, 0);
  d.Aggiorna(1);
  EXPECT_EQ(PixelsOf(LIT), Lit(118, 105, 1));
  for (auto [x, y] : Lit(118, 105, 8)) EXPECT_EQ(platform::pixel(x, y), Lit(118, 105, 1).count({x, y}) ? LIT : 7);
}

// A marker on the face survives a change that keeps the number of places.
TEST_F(Displays, PanelRedrawnOnlyWhenThePlacesChange) {
  Display d = Shown(9, 3, 0);
  struct Step {
    int num;
    bool panel;
  } steps[] = {{10, true}, {11, false}, {-11, true}, {-12, false}, {5, true}, {5, false}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.num);
    putpixel(103, 103, 5);
    d.Aggiorna(s.num);
    EXPECT_EQ(platform::pixel(103, 103), s.panel ? 7 : 5);
  }
}

TEST_F(Displays, SameValueOrColourDrawsNothing) {
  Display d = Shown(5, 2, 0);
  Fill(4);
  d.Aggiorna(5);
  d.AggColor(LIT);
  EXPECT_EQ(PixelsOf(4).size(), size_t(SCREEN_W * SCREEN_H));
  d.AggColor(14);
  EXPECT_EQ(PixelsOf(14), Lit(118, 105, 5));
}

TEST_F(Displays, ClearKeepsTheValue) {
  Display d = Shown(42, 2, 0);
  d.Clear();
  EXPECT_TRUE(PixelsOf(LIT).empty());
  EXPECT_EQ(d.num, 42);
  d.Show();
  EXPECT_EQ(PixelsOf(LIT).size(), (Lit(114, 105, 4).size() + Lit(122, 105, 2).size()));
}

}  // namespace
}  // namespace gobjtest
