#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/surface/small_glyphs.h"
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

// The rows a text's ink covers, drawn top-justified at y 0.
int ink_rows(const char* text) {
  settextjustify(LEFT_TEXT, TOP_TEXT);
  outtextxy(100, 0, text);
  const Box b = bounds(15);
  return b.bottom - b.top + 1;
}

TEST_F(Text, StrokedFontMetrics) {
  // Size 4 labels the day cells (16 px, a 14-px face) and the name buttons
  // (a 100-px face for 16 characters); sizes 5 to 7 grow by size / 4.
  struct Row {
    int size, height, capital, small, widest, lu, day31, calvendori;
  };
  const Row rows[] = {
      {4, 8, 6, 4, 6, 10, 10, 44},
      {5, 10, 8, 6, 11, 13, 14, 59},
      {6, 12, 9, 6, 13, 15, 18, 68},
      {7, 14, 11, 8, 15, 19, 20, 83},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("size " + std::to_string(r.size));
    auto style = [&] {
      platform::reset_surface();
      settextstyle(SMALL_FONT, HORIZ_DIR, r.size);
    };
    style();
    EXPECT_EQ(textheight("Ag"), r.height);
    EXPECT_EQ(ink_rows("E"), r.capital);
    style();
    EXPECT_EQ(ink_rows("x"), r.small);
    style();
    int widest = 0;
    for (int b = 32; b < 256; ++b) {
      const char one[2] = {static_cast<char>(b), 0};
      widest = std::max(widest, textwidth(one));
    }
    EXPECT_EQ(widest, r.widest);
    EXPECT_EQ(textwidth("Lu"), r.lu);
    EXPECT_EQ(textwidth("31"), r.day31);
    EXPECT_EQ(textwidth("Calvendori"), r.calvendori);
  }
  // At size 4 a letter advances 5 or 6 pixels, the narrow ones less: any 16
  // characters fit a name button.
  settextstyle(SMALL_FONT, HORIZ_DIR, 4);
  EXPECT_EQ(textwidth("RSTUVWXYZ"), 50);
  EXPECT_EQ(textwidth("MMMMMMMMMMMMMMMM"), 96);
  EXPECT_EQ(textwidth("il"), 4);
}

// A byte's ink at size 4, moved so that its leftmost pixel is at x 0: two
// characters read alike when one is the other shifted sideways.
Pixels small_picture(unsigned char byte, int size = 4) {
  platform::reset_surface();
  settextstyle(SMALL_FONT, HORIZ_DIR, size);
  settextjustify(LEFT_TEXT, TOP_TEXT);
  const char text[2] = {static_cast<char>(byte), 0};
  outtextxy(0, 0, text);
  const Pixels ink = lit(15);
  const int left = bounds(15).left;
  Pixels out;
  for (auto [x, y] : ink) out.insert({x - left, y});
  return out;
}

size_t differing(const Pixels& a, const Pixels& b) {
  size_t n = 0;
  for (const auto& p : a) n += !b.count(p);
  for (const auto& p : b) n += !a.count(p);
  return n;
}

std::string name_of(unsigned char byte) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", byte);
  return byte < 128 ? std::string(1, static_cast<char>(byte)) : hex;
}

// Letters, digits and the accented letters of code page 437.
std::vector<unsigned char> letters_and_digits() {
  std::vector<unsigned char> out;
  for (const char* set : {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "0123456789"})
    for (const char* p = set; *p; ++p) out.push_back(static_cast<unsigned char>(*p));
  for (unsigned char b : {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E,
                          0x8F, 0x90, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5})
    out.push_back(b);
  return out;
}

TEST_F(Text, StrokedFontAtSizeFourTellsEveryCharacterApart) {
  const std::vector<unsigned char> chars = letters_and_digits();
  std::vector<Pixels> pictures;
  for (unsigned char c : chars) pictures.push_back(small_picture(c));
  for (size_t i = 0; i < chars.size(); ++i)
    for (size_t j = i + 1; j < chars.size(); ++j)
      EXPECT_NE(pictures[i], pictures[j]) << name_of(chars[i]) << " and " << name_of(chars[j]);
  // The pairs that the rasterised strokes drew alike or nearly so.
  const std::pair<unsigned char, unsigned char> close[] = {
      {'a', 'o'}, {'a', 'c'}, {'c', 'o'}, {'e', 'c'}, {'e', 'o'}, {0x85, 0x95}, {'l', 'I'}, {'l', '1'},
      {'I', '1'}, {'6', '8'}, {'6', '0'}, {'6', '9'}, {'8', '0'}, {'8', '9'}, {'0', '9'}, {'3', '8'},
      {'5', '6'}, {'n', 'h'}, {'n', 'u'}, {'h', 'u'}, {'O', '0'}};
  for (auto [a, b] : close)
    EXPECT_GE(differing(small_picture(a), small_picture(b)), 3u) << name_of(a) << " and " << name_of(b);
}

// Every picture of the size-4 sheets is read whole (a row of the wrong
// width would leave its glyph to the rasterised strokes).
TEST_F(Text, StrokedFontAtSizeFourHasAPictureForEveryCharacter) {
  std::vector<unsigned char> bytes = letters_and_digits();
  for (int b = 32; b < 127; ++b) bytes.push_back(static_cast<unsigned char>(b));
  for (unsigned char b : bytes) {
    platform::surface::SmallPicture p;
    EXPECT_TRUE(platform::surface::small_picture(b, p)) << name_of(b);
  }
}

// What a reader tells the shapes by, at size 4 (rows 0-5 capitals, 2-5 the
// small letters).
TEST_F(Text, StrokedFontAtSizeFourKeepsTheShapes) {
  auto has = [](const Pixels& p, int x, int y) { return p.count({x, y}) == 1; };
  for (unsigned char round : {'o', 'O', '0'}) {  // bowls without corners
    const Pixels p = small_picture(round);
    const Box b = [&] {
      Box box;
      for (auto [x, y] : p)
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
      return box;
    }();
    for (int x : {b.left, b.right})
      for (int y : {b.top, b.bottom}) EXPECT_FALSE(has(p, x, y)) << round << " corner " << x << "," << y;
  }
  const Pixels a = small_picture('a');
  for (int y = 2; y <= 5; ++y) EXPECT_TRUE(has(a, 3, y)) << "a's stem, row " << y;
  EXPECT_TRUE(has(a, 0, 3) && has(a, 0, 4)) << "a's bowl";
  const Pixels l = small_picture('l'), i = small_picture('I');
  EXPECT_EQ(l.size(), 6u);  // a bare stem, rows 0-5
  EXPECT_TRUE(has(i, 0, 0) && has(i, 2, 0) && has(i, 0, 5) && has(i, 2, 5)) << "I's serifs";
  const Pixels c = small_picture('c'), e = small_picture('e');
  EXPECT_FALSE(has(c, 3, 3) || has(c, 3, 4)) << "c opens to the right";
  EXPECT_TRUE(has(e, 1, 3) && has(e, 2, 3) && has(e, 3, 3)) << "e's bar";
}

// The larger sizes are rasterised from the strokes; what the file's strokes
// left alike or misplaced is mended there.
TEST_F(Text, StrokedFontAtLargerSizesKeepsTheMendedShapes) {
  for (int size = 5; size <= 7; ++size) {
    SCOPED_TRACE("size " + std::to_string(size));
    EXPECT_NE(small_picture('I', size), small_picture('l', size));
    platform::reset_surface();
    settextstyle(SMALL_FONT, HORIZ_DIR, size);
    const int baseline = ink_rows("E") - 1;
    for (unsigned char dot : {'.', ':', '!', '?'}) {
      const Pixels p = small_picture(dot, size);
      int bottom = 0;
      for (auto [x, y] : p) bottom = std::max(bottom, y);
      EXPECT_EQ(bottom, baseline) << dot << " stands on the baseline";
      if (dot == '.') continue;
      std::set<int> inked;
      for (auto [x, y] : p) inked.insert(y);
      EXPECT_FALSE(inked.count(baseline - 1)) << dot << ": a blank row above its dot";
    }
  }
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
