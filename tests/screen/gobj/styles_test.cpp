/*
 * Draws panels, captions and text on a fresh surface and judges them by the pixels they leave.
 * Panels are compared with listed points or with the whole set of one colour. Captions and text
 * effects are compared with a reference the test makes itself, from lower-level calls or by
 * shifting the text's own pixels. Where a test draws several cases, it resets the surface before
 * each one, so that one case cannot pass on what another left behind.
 */
#include "GOBJ/styles.h"

#include "screen.h"

namespace gobjtest {
namespace {

using Styles = Screen;

// The rectangle includes the shadow. In the first case omb is 3, so a panel ending at 99,49 has
// its border ring end at 96,46 and the strips fill the last three columns and rows.
struct PanelCase {
  const char* name;
  int x1, y1, x2, y2, bor, omb, prf;
  std::vector<Px> expect;
};

// Background 9; colours c0 1, c1 2, c2 3, c3 4.
const PanelCase kPanels[] = {
    {"shadow strips, corners untouched",
     0, 0, 99, 49, 1, 3, 1,
     {{0, 0, 1}, {96, 46, 1}, {96, 0, 1}, {0, 46, 1},              // border ring of the reduced panel
      {97, 3, 0}, {99, 46, 0}, {97, 20, 0},                        // right strip
      {3, 47, 0}, {99, 49, 0}, {50, 48, 0},                        // bottom strip
      {97, 0, 9}, {99, 2, 9}, {98, 1, 9},                          // top right corner square
      {0, 47, 9}, {2, 49, 9}, {1, 48, 9},                          // bottom left corner square
      {1, 1, 2}, {95, 45, 4}, {1, 45, 3}, {95, 1, 3}, {50, 20, 3}}},
    {"two-pixel bevel and its corner pixels",
     10, 10, 30, 20, 1, 0, 2,
     {{10, 10, 1}, {30, 20, 1},
      {11, 11, 2}, {28, 11, 2}, {11, 18, 2}, {27, 12, 2}, {12, 17, 2},
      {29, 19, 4}, {12, 19, 4}, {29, 12, 4}, {13, 18, 4}, {28, 13, 4},
      {29, 11, 3}, {11, 19, 3}, {28, 12, 3}, {12, 18, 3},
      {13, 13, 3}, {27, 17, 3}, {31, 21, 9}}},
    {"nothing but the face", 5, 5, 15, 12, 0, 0, 0, {{5, 5, 3}, {15, 12, 3}, {15, 5, 3}, {4, 5, 9}, {16, 12, 9}, {5, 13, 9}}},
    {"negative border draws no rings", 5, 5, 15, 12, -1, 0, 0, {{5, 5, 3}, {15, 12, 3}, {4, 4, 9}}},
};

TEST_F(Styles, FramePanels) {
  for (const auto& c : kPanels) {
    SCOPED_TRACE(c.name);
    platform::reset_surface();
    // No part of the panel uses colour 9, so a point that expects 9 shows nothing was drawn there.
    // A black background would not do, since the shadow is colour 0.
    Fill(9);
    DFin2(c.x1, c.y1, c.x2, c.y2, c.bor, c.omb, c.prf, 1, 2, 3, 4);
    for (const auto& p : c.expect) EXPECT_EQ(platform::pixel(p.x, p.y), p.col) << p.x << "," << p.y;
  }
}

TEST_F(Styles, PlainPanelIsExactlyAFilledRectangle) {
  Fill(9);
  DFin(5, 5, 15, 12, FStyle{0, 0, 0}, 1, 2, 3, 4);
  const Pixels face = PixelsOf(3);
  // Both ends count: x 5 to 15 is 11 columns and y 5 to 12 is 8 rows. With 88 pixels, none outside
  // a rectangle of 88, there can be no gap in the fill.
  EXPECT_EQ(face.size(), 11u * 8u);
  EXPECT_TRUE(AllIn(face, {5, 5, 15, 12}));
}

TEST_F(Styles, FnormPanelHasNoPixelOutsideItsRectangle) {
  Fill(9);
  DFin(40, 40, 60, 50, fnorm, 1, 2, 3, 4);
  const Frame f = Snapshot();
  Fill(9);
  EXPECT_TRUE(AllIn(Changed(f, Snapshot()), {40, 40, 60, 50}));
}

// The caption anchor: 8 px in, or the middle (one lower when centred vertically).
// A caption wider than its panel is cut at the face, inside shadow, border
// and bevel.
TEST_F(Styles, CaptionWiderThanItsPanelIsCutAtTheFace) {
  Fill(9);
  // The zero and the first 1 after the string begin the text style; the effect is on, so colour 13
  // has to respect the cut as well as colour 14.
  DFT2(100, 100, 160, 130, 1, 3, 2, 1, 2, 3, 4, "Una didascalia troppo lunga", 0, 0, 1, 1, 1, 1, 14, 13);
  const Frame f = Snapshot();
  for (int col : {14, 13})
    for (auto [x, y] : PixelsOf(col, f)) {
      // Border 1 and bevel 2 put the face's first pixel at 100 + 3 = 103 both ways. On the far
      // side the shadow takes 3 more: 160 - 6 = 154 and 130 - 6 = 124.
      EXPECT_TRUE(x >= 103 && x <= 154 && y >= 103 && y <= 124) << col << " at " << x << "," << y;
    }
  // Without this the loop above would also pass when no caption was drawn.
  EXPECT_FALSE(PixelsOf(14, f).empty());
  EXPECT_EQ(f[100 * SCREEN_W + 100], 1);   // the border
  EXPECT_EQ(f[115 * SCREEN_W + 102], 2);   // the light bevel
  EXPECT_EQ(f[115 * SCREEN_W + 159], 0);   // the shadow
}

TEST_F(Styles, CaptionAnchors) {
  struct Case {
    // The panel runs from 100,100 to 200,120. Justification 1 gives the middle, 150 and 110 + 1;
    // the others stand 8 px in from their side: 108 or 192 across, 108 at the top and 112 at the
    // bottom.
    int jh, jv, x, y;
  } cases[] = {{1, 1, 150, 111}, {0, 2, 108, 108}, {2, 0, 192, 112}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.jh << "," << c.jv);
    platform::reset_surface();
    // The reference spells out border 1, shadow 0 and bevel 1, so the images match only while
    // fnorm holds these widths.
    DFin2(100, 100, 200, 120, 1, 0, 1, 0, 15, 7, 8);
    DText2(c.x, c.y, "Wg", 0, 0, 1, 1, c.jh, c.jv, 14, 0);
    const Frame expected = Snapshot();
    platform::reset_surface();
    DFT(100, 100, 200, 120, fnorm, 0, 15, 7, 8, "Wg", TStyle{0, 0, 1, 1, (unsigned char)c.jh, (unsigned char)c.jv}, 14,
        0);
    EXPECT_TRUE(SameFrame(Snapshot(), expected));
    // The comparison tells a one-pixel difference apart.
    platform::reset_surface();
    DFin2(100, 100, 200, 120, 1, 0, 1, 0, 15, 7, 8);
    DText2(c.x, c.y - 1, "Wg", 0, 0, 1, 1, c.jh, c.jv, 14, 0);
    EXPECT_FALSE(SameFrame(Snapshot(), expected));
  }
}

// The effect colour covers the union of the text's copies at the effect
// offsets, minus where the text itself lands.
TEST_F(Styles, TextEffects) {
  // Drawn with effect 0, the text gives the bare glyph pixels from which the expected effects are
  // worked out.
  DText2(100, 100, "Ag", 0, 0, 1, 0, 0, 2, 14, 13);
  const Pixels text = PixelsOf(14);
  ASSERT_FALSE(text.empty());
  ASSERT_TRUE(PixelsOf(13).empty());

  Pixels outline;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx || dy) outline.merge(Shifted(text, dx, dy));
  Pixels shadow = Shifted(text, 2, 2);
  // The text covers its own effect, so its pixels leave both sets. Otherwise the overlap would be
  // expected in colour 13, although it shows 14.
  for (const auto& p : text) outline.erase(p), shadow.erase(p);

  struct Case {
    int b;
    // Effect 1 is the outline and 2 the shadow two pixels right and down; 0 and the unlisted value
    // 3 leave the text plain.
    Pixels effect;
  } cases[] = {{0, {}}, {1, outline}, {2, shadow}, {3, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.b);
    platform::reset_surface();
    DText(100, 100, "Ag", TStyle{0, 0, 1, (unsigned char)c.b, 0, 2}, 14, 13);
    EXPECT_EQ(PixelsOf(14), text);
    EXPECT_EQ(PixelsOf(13), c.effect);
  }
}

TEST_F(Styles, BlackoutAndRestore) {
  Oscura();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(platform::palette_rgb(i), 0u) << i;
  Colora();
  EXPECT_EQ(platform::palette_rgb(1), 0x0000AAu);
  // Entry 6 is the usual brown with its green halved, not the 0xAAAA00 that an even mix of red and
  // green would give.
  EXPECT_EQ(platform::palette_rgb(6), 0xAA5500u);
  EXPECT_EQ(platform::palette_rgb(15), 0xFFFFFFu);
}

TEST_F(Styles, CopyLabelCuts) {
  // The extra byte is for the terminator: of the 30 characters given, 25 are kept, a to y. A null
  // source gives an empty string.
  char buf[MAXCH + 1];
  CopyLabel(buf, "abcdefghijklmnopqrstuvwxyz0123", MAXCH);
  EXPECT_STREQ(buf, "abcdefghijklmnopqrstuvwxy");
  CopyLabel(buf, nullptr, MAXCH);
  EXPECT_STREQ(buf, "");
}

}  // namespace
}  // namespace gobjtest
