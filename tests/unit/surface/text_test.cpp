#include <string>
#include <vector>

#include "tests/unit/surface/surface_helpers.h"

namespace surface_test {
namespace {

using Text = Surface;

Box box_at(int left, int top, int w, int h) { return {left, top, left + w - 1, top + h - 1}; }

// Where the justification puts a w x h box about the anchor (x, y).
Box justified(int hj, int vj, int x, int y, int w, int h) {
  const int left = hj == CENTER_TEXT ? x - w / 2 : hj == RIGHT_TEXT ? x - w : x;
  const int top = vj == CENTER_TEXT ? y - h / 2 : vj == BOTTOM_TEXT ? y - h : y;
  return box_at(left, top, w, h);
}

TEST_F(Text, BitmapFontBoxFollowsTheJustification) {
  // Full blocks fill their cells, so what is drawn is exactly the box.
  struct Case {
    int direction;
    const char* text;
    int w, h;
  };
  for (const Case& c : {Case{HORIZ_DIR, "\xDB\xDB", 16, 8}, Case{VERT_DIR, "\xDB\xDB\xDB", 8, 24}})
    for (int hj = 0; hj <= 2; ++hj)
      for (int vj = 0; vj <= 2; ++vj) {
        platform::reset_surface();
        settextstyle(DEFAULT_FONT, c.direction, 1);
        settextjustify(hj, vj);
        EXPECT_EQ(textwidth(c.text), c.w);
        EXPECT_EQ(textheight(c.text), c.h);
        outtextxy(100, 200, c.text);
        Pixels expected;
        const Box b = justified(hj, vj, 100, 200, c.w, c.h);
        for (int y = b.top; y <= b.bottom; ++y)
          for (int x = b.left; x <= b.right; ++x) expected.insert({x, y});
        EXPECT_EQ(lit(15), expected) << "direction " << c.direction << " h " << hj << " v " << vj;
      }
}

TEST_F(Text, TopLeftBitmapTextAndItsCentredForm) {
  settextjustify(LEFT_TEXT, TOP_TEXT);
  outtextxy(10, 50, "\xDB");
  EXPECT_EQ(bounds(15), (Box{10, 50, 17, 57}));
  platform::reset_surface();
  settextjustify(CENTER_TEXT, CENTER_TEXT);
  outtextxy(10, 50, "\xDB");
  EXPECT_EQ(bounds(15), (Box{6, 46, 13, 53}));
}

TEST_F(Text, StrokedFontFillsItsBoxFromCapitalsToDescenders) {
  const char* text = "Ag";
  for (int size = 4; size <= 7; ++size)
    for (int direction : {HORIZ_DIR, VERT_DIR})
      for (int hj = 0; hj <= 2; ++hj)
        for (int vj = 0; vj <= 2; ++vj) {
          platform::reset_surface();
          settextstyle(SMALL_FONT, direction, size);
          settextjustify(hj, vj);
          const int w = textwidth(text), h = textheight(text);
          outtextxy(320, 240, text);
          const Box want = justified(hj, vj, 320, 240, w, h);
          const Box got = bounds(15);
          SCOPED_TRACE("size " + std::to_string(size) + " direction " + std::to_string(direction) +
                       " h " + std::to_string(hj) + " v " + std::to_string(vj));
          if (direction == HORIZ_DIR) {
            EXPECT_EQ(h, 2 * size);
            EXPECT_EQ(got.top, want.top);        // the capital's top
            EXPECT_EQ(got.bottom, want.bottom);  // the descender of g
            EXPECT_LE(got.left - want.left, 1);
            EXPECT_LE(want.right - got.right, 1);
          } else {
            EXPECT_EQ(w, 2 * size);
            EXPECT_EQ(got.left, want.left);      // the tops of the letters face left
            EXPECT_EQ(got.right, want.right);
            EXPECT_LE(want.bottom - got.bottom, 1);  // A, the first letter, at the bottom
            EXPECT_LE(got.top - want.top, 1);
          }
          EXPECT_GE(got.left, want.left);
          EXPECT_GE(got.top, want.top);
          EXPECT_LE(got.right, want.right);
          EXPECT_LE(got.bottom, want.bottom);
        }
}

TEST_F(Text, StrokedFontAtSizeFourFitsTheDayCellsAndNameButtons) {
  settextstyle(SMALL_FONT, HORIZ_DIR, 4);
  settextjustify(LEFT_TEXT, TOP_TEXT);
  outtextxy(100, 100, "E");
  EXPECT_EQ(bounds(15).bottom - bounds(15).top + 1, 6);  // capitals 6 pixels high
  for (const char* cell : {"Lu", "Ma", "Me", "Gi", "Ve", "Sa", "Do", "31", "28"}) {
    EXPECT_LE(textwidth(cell), 14) << cell;
  }
  const int letters = textwidth("RSTUVWXYZ");  // about 5 to 6 pixels a letter
  EXPECT_GE(letters, 9 * 5);
  EXPECT_LE(letters, 9 * 6);
  EXPECT_LE(textwidth("ROSSI GIANFRANCO"), 100);
  EXPECT_LE(textwidth("Bianchi Giuseppe"), 100);
  const int at4 = textwidth("Calvendori");
  settextstyle(SMALL_FONT, HORIZ_DIR, 8);
  EXPECT_NEAR(textwidth("Calvendori"), 2 * at4, 10);
}

TEST_F(Text, TextClipCutsTextOnlyAndLiftsAgain) {
  platform::set_text_clip(12, 2, 20, 5);
  outtextxy(10, 0, "\xDB\xDB");
  setfillstyle(SOLID_FILL, 4);
  bar(0, 20, 3, 23);
  Pixels cut;
  for (int y = 2; y <= 5; ++y)
    for (int x = 12; x <= 20; ++x) cut.insert({x, y});
  EXPECT_EQ(lit(15), cut);
  EXPECT_EQ(lit(4).size(), 16u);  // other drawing is not cut
  platform::text_clip_off();
  outtextxy(100, 100, "\xDB");
  EXPECT_EQ(lit(15).size(), cut.size() + 64);
}

TEST_F(Text, OnlyGlyphPixelsAreDrawnInTheCurrentColour) {
  for (int font : {DEFAULT_FONT, SMALL_FONT}) {
    platform::reset_surface();
    setfillstyle(SOLID_FILL, 5);
    bar(0, 0, 639, 479);
    settextstyle(font, HORIZ_DIR, font == DEFAULT_FONT ? 1 : 4);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    setcolor(3);
    outtextxy(50, 60, "Hello");
    const Box b = box_at(50, 60, textwidth("Hello"), textheight("Hello"));
    size_t inside = 0;
    for (int y = b.top; y <= b.bottom; ++y)
      for (int x = b.left; x <= b.right; ++x) inside += platform::pixel(x, y) == 5;
    EXPECT_EQ(lit(5).size() + lit(3).size(), static_cast<size_t>(SCREEN_W * SCREEN_H)) << font;
    EXPECT_GT(lit(3).size(), 10u) << font;
    EXPECT_GT(inside, lit(3).size()) << font;  // the background shows between the strokes
  }
}

TEST_F(Text, TextIsClippedAtTheScreenEdges) {
  outtextxy(-4, -4, "\xDB\xDB");
  EXPECT_EQ(bounds(15), (Box{0, 0, 11, 3}));
  EXPECT_EQ(lit(15).size(), 12u * 4u);
  platform::reset_surface();
  settextjustify(RIGHT_TEXT, BOTTOM_TEXT);
  outtextxy(644, 484, "\xDB");
  EXPECT_EQ(lit(15).size(), 4u * 4u);
}

// The pixels of one byte drawn at (0, 0), relative to its cell.
Pixels glyph(unsigned char byte, int font = DEFAULT_FONT, int direction = HORIZ_DIR) {
  platform::reset_surface();
  settextstyle(font, direction, font == DEFAULT_FONT ? 1 : 4);
  const char text[2] = {static_cast<char>(byte), 0};
  outtextxy(0, 0, text);
  return lit(15);
}

TEST_F(Text, EveryBitmapByteHasAGlyphExceptTheBlanks) {
  for (int b = 1; b < 256; ++b) {
    const Pixels p = glyph(static_cast<unsigned char>(b));
    if (b == 32 || b == 255) {
      EXPECT_TRUE(p.empty()) << b;
      continue;
    }
    EXPECT_FALSE(p.empty()) << "byte " << b;
    for (auto [x, y] : p) EXPECT_TRUE(x < 8 && y < 8) << "byte " << b;
  }
}

TEST_F(Text, BitmapGlyphSpotChecks) {
  Pixels shade;  // 0xB0, the light shade of Sundays and holidays
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (x % 4 == (y % 2 == 0 ? 2 : 0)) shade.insert({x, y});
  EXPECT_EQ(glyph(0xB0), shade);
  EXPECT_EQ(glyph(0xDB).size(), 64u);

  // 0x10 points right: tallest on the left, one pixel at the tip, mirrored
  // about its middle row; 0x11 is its mirror image.
  const Pixels right = glyph(0x10), left = glyph(0x11);
  auto column = [](const Pixels& p, int x) {
    int n = 0;
    for (auto [px, py] : p) n += px == x;
    return n;
  };
  int tip = 0;
  for (auto [x, y] : right) tip = std::max(tip, x);
  EXPECT_EQ(column(right, tip), 1);
  EXPECT_GE(column(right, 0), 5);
  for (int x = 1; x <= tip; ++x) EXPECT_LE(column(right, x), column(right, x - 1));
  for (auto [x, y] : right) EXPECT_TRUE(right.count({x, 6 - y})) << x << "," << y;
  for (auto [x, y] : right) EXPECT_TRUE(left.count({tip - x, y})) << x << "," << y;
}

TEST_F(Text, VerticalTextTurnsCounterClockwiseAndReadsUpwards) {
  // The right-pointing triangle points up: its tip is a single pixel in the
  // top row it reaches, its base the bottom row of the cell.
  const Pixels up = glyph(0x10, DEFAULT_FONT, VERT_DIR);
  int top = 8;
  for (auto [x, y] : up) top = std::min(top, y);
  int tip = 0, base = 0;
  for (auto [x, y] : up) tip += y == top, base += y == 7;
  EXPECT_EQ(tip, 1);
  EXPECT_GE(base, 5);

  // The first byte is at the bottom.
  platform::reset_surface();
  settextstyle(DEFAULT_FONT, VERT_DIR, 1);
  outtextxy(100, 100, "\xDB" "A");
  size_t lower = 0, upper = 0;
  for (auto [x, y] : lit(15)) (y >= 108 ? lower : upper)++;
  EXPECT_EQ(lower, 64u);
  EXPECT_GT(upper, 0u);
  EXPECT_LT(upper, 64u);
}

TEST_F(Text, StrokedFontDrawsPrintableAsciiAndAccentedLetters) {
  for (int b = 33; b < 127; ++b) EXPECT_FALSE(glyph(static_cast<unsigned char>(b), SMALL_FONT).empty()) << b;
  EXPECT_TRUE(glyph(' ', SMALL_FONT).empty());
  const std::vector<std::pair<unsigned char, char>> accented = {
      {0x85, 'a'}, {0x8A, 'e'}, {0x82, 'e'}, {0x8D, 'i'}, {0x95, 'o'}, {0x97, 'u'}, {0x90, 'E'}};
  for (auto [b, base] : accented) {
    const Pixels p = glyph(b, SMALL_FONT);
    EXPECT_FALSE(p.empty()) << int(b);
    EXPECT_NE(p, glyph(static_cast<unsigned char>(base), SMALL_FONT)) << int(b);
  }
}

}  // namespace
}  // namespace surface_test
