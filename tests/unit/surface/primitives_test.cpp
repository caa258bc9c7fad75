/*
 * Checks pixels, lines, rectangles and bars by comparing the exact set of pixels in a colour with
 * an expected set. The table tests reset the surface before each case, then set colour and style,
 * draw once and read back, so nothing carries over. Comparing whole sets catches stray pixels as
 * well as missing ones, which is how clipping at the screen edges is checked.
 */
#include <vector>

#include "tests/unit/surface/surface_helpers.h"

namespace surface_test {
namespace {

using Primitives = Surface;

// Both ends are included, so equal corners give one pixel; corners in the wrong order give an
// empty set, so callers pass them sorted.
Pixels span(int x1, int y1, int x2, int y2) {
  Pixels p;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) p.insert({x, y});
  return p;
}

// The four sides share their corners, which the set keeps once. With l equal to r the result is a
// single column.
Pixels outline(int l, int t, int r, int b) {
  Pixels p = span(l, t, r, t);
  p.merge(span(l, b, r, b));
  p.merge(span(l, t, l, b));
  p.merge(span(r, t, r, b));
  return p;
}

TEST_F(Primitives, PutpixelClipsAndGetpixelReadsBack) {
  putpixel(0, 0, 3);
  putpixel(639, 479, 0x1C);  // only the low four bits are a colour
  putpixel(-1, 5, 9);
  // Rows follow each other in the framebuffer, so an unclipped x of 640 would light the first
  // pixel of row 6; the check on colour 9 looks at the whole screen and would find it.
  putpixel(640, 5, 9);
  putpixel(5, 480, 9);
  EXPECT_EQ(getpixel(0, 0), 3u);
  EXPECT_EQ(getpixel(639, 479), 12u);
  EXPECT_EQ(getpixel(-1, 5), 0u);
  EXPECT_TRUE(lit(9).empty());
}

struct LineCase {
  int x1, y1, x2, y2;
  Pixels expected;
};

TEST_F(Primitives, LinesIncludeBothEndsInEveryDirection) {
  // The slope from (0, 0) to (4, 2) passes half-way between rows at x 1 and 3. Both directions
  // must settle those ties alike, so that a line drawn backwards covers the same pixels.
  const std::vector<LineCase> cases = {
      {10, 5, 20, 5, span(10, 5, 20, 5)},
      {20, 5, 10, 5, span(10, 5, 20, 5)},
      {7, 30, 7, 3, span(7, 3, 7, 30)},
      {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
      {4, 2, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
      {3, 0, 0, 3, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}},
      {5, 5, 5, 5, {{5, 5}}},
      {-5, 10, 5, 10, span(0, 10, 5, 10)},       // clipped at the left edge
      {635, 479, 645, 479, span(635, 479, 639, 479)},
  };
  for (const LineCase& c : cases) {
    platform::reset_surface();
    setcolor(4);
    line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(lit(4), c.expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  }
}

TEST_F(Primitives, SteepAndShallowLinesHaveOnePixelPerStep) {
  setcolor(2);
  line(100, 100, 130, 190);
  Pixels p = lit(2);
  // The line is steeper than it is wide, 90 rows against 30 columns, so it steps by row: 190 - 100
  // + 1 = 91 pixels.
  EXPECT_EQ(p.size(), 91u);
  EXPECT_TRUE(p.count({100, 100}) && p.count({130, 190}));
  for (int y = 100; y <= 190; ++y) {
    int in_row = 0;
    for (auto [px, py] : p) in_row += py == y;
    EXPECT_EQ(in_row, 1) << y;
  }
}

struct ThickCase {
  int thickness, x1, y1, x2, y2;
  Pixels expected;
};

// Thickness 2 adds a row below a flat or shallow line, or a column to the right of an upright one.
// Thickness 3 adds one on each side, so a line on row 10 covers rows 9 to 11.
TEST_F(Primitives, ThickLinesAddRowsBelowOrColumnsRight) {
  Pixels diagonal;
  // The expected set is the thin line's five pixels, each with the one below it.
  for (auto [x, y] : Pixels{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}) diagonal.insert({{x, y}, {x, y + 1}});
  const std::vector<ThickCase> cases = {
      {2, 10, 10, 20, 10, span(10, 10, 20, 11)},
      {2, 10, 10, 10, 20, span(10, 10, 11, 20)},
      {2, 0, 0, 4, 2, diagonal},
      {3, 10, 10, 20, 10, span(10, 9, 20, 11)},
      {3, 10, 10, 10, 20, span(9, 10, 11, 20)},
  };
  for (const ThickCase& c : cases) {
    platform::reset_surface();
    setcolor(6);
    setlinestyle(SOLID_LINE, 0, c.thickness);
    line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(lit(6), c.expected) << "thickness " << c.thickness << " at " << c.x1 << "," << c.y1;
  }
}

// The first set is taken by value, so the caller's own set is left as it was.
Pixels unite(Pixels a, const Pixels& b) {
  a.insert(b.begin(), b.end());
  return a;
}

struct RectCase {
  int thickness, l, t, r, b;
  Pixels expected;
};

TEST_F(Primitives, RectanglesAreInclusiveOutlinesGrowingInwards) {
  // The second ring lies one pixel inside the first: 10, 20, 30, 25 becomes 11, 21, 29, 24. A box
  // 3 by 2 is already full after one ring. With the corner at (-5, -5) the top and left sides fall
  // off the screen, and only the visible parts of the other two remain.
  const std::vector<RectCase> cases = {
      {1, 10, 20, 30, 25, outline(10, 20, 30, 25)},
      {1, 30, 25, 10, 20, outline(10, 20, 30, 25)},
      {1, 5, 5, 5, 9, span(5, 5, 5, 9)},
      {1, -5, -5, 10, 10, unite(span(10, 0, 10, 10), span(0, 10, 10, 10))},
      {2, 10, 20, 30, 25, unite(outline(10, 20, 30, 25), outline(11, 21, 29, 24))},
      {2, 10, 20, 12, 21, span(10, 20, 12, 21)},  // too small for a second ring
  };
  for (const RectCase& c : cases) {
    platform::reset_surface();
    setcolor(1);
    setlinestyle(SOLID_LINE, 0, c.thickness);
    rectangle(c.l, c.t, c.r, c.b);
    EXPECT_EQ(lit(1), c.expected) << "thickness " << c.thickness << " " << Box{c.l, c.t, c.r, c.b};
  }
}

TEST_F(Primitives, BarFillsInclusiveCornersGivenInEitherOrder) {
  // Each pair holds the corners given and the area expected: swapped corners are put in order, and
  // parts outside the screen are cut, so 600 to 700 ends at 639.
  const std::vector<std::pair<Box, Box>> cases = {
      {{10, 20, 30, 40}, {10, 20, 30, 40}},
      {{30, 40, 10, 20}, {10, 20, 30, 40}},
      {{30, 20, 10, 40}, {10, 20, 30, 40}},
      {{-10, -10, 3, 4}, {0, 0, 3, 4}},
      {{600, 470, 700, 500}, {600, 470, 639, 479}},
      {{0, 0, 639, 479}, {0, 0, 639, 479}},
  };
  for (const auto& [given, filled] : cases) {
    platform::reset_surface();
    setcolor(14);  // the outline colour must not appear: a bar has none
    setfillstyle(SOLID_FILL, 5);
    bar(given.left, given.top, given.right, given.bottom);
    EXPECT_EQ(lit(5), span(filled.left, filled.top, filled.right, filled.bottom)) << given;
    EXPECT_TRUE(lit(14).empty());
  }
}

TEST_F(Primitives, BarOffScreenDrawsNothingAndEmptyFillUsesBlack) {
  setfillstyle(SOLID_FILL, 5);
  bar(640, 0, 700, 10);
  bar(-20, 0, -1, 10);
  // Checked before the next bar, which uses the same colour on the screen.
  EXPECT_TRUE(lit(5).empty());
  bar(0, 0, 9, 9);
  setfillstyle(EMPTY_FILL, 5);
  bar(2, 2, 4, 4);
  // The empty fill ignores its colour 5 and paints black, cutting a 3 by 3 hole in the 10 by 10
  // square.
  EXPECT_EQ(lit(5).size(), 100u - 9u);
}

TEST_F(Primitives, CleardeviceBlanksTheWholeScreen) {
  setfillstyle(SOLID_FILL, 9);
  // Every pixel is lit first, so the count of black ones below can only come from the clearing.
  bar(0, 0, 639, 479);
  cleardevice();
  EXPECT_EQ(lit(0).size(), static_cast<size_t>(SCREEN_W * SCREEN_H));
}

TEST_F(Primitives, ThicknessOutsideOneToThreeIsRefused) {
  setlinestyle(SOLID_LINE, 0, 7);
  EXPECT_EQ(graphresult(), grError);
  setcolor(3);
  line(0, 5, 9, 5);
  // The refused call leaves the thickness at 1, so the line covers row 5 alone.
  EXPECT_EQ(lit(3), span(0, 5, 9, 5));
}

}  // namespace
}  // namespace surface_test
