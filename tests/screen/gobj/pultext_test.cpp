#include "GOBJ/PulText.h"

#include <cstring>

#include "screen.h"

namespace gobjtest {
namespace {

using Buttons = Screen;

// Released and pressed looks told apart by the light edge at (x1+1, y1+1).
TEST_F(Buttons, AggiornaRedrawsOnlyWhenTheLookChanges) {
  PulText b;
  b.SetShow(100, 100, 200, 124, fnorm, "Ok", tnorm, pul);
  const auto edge = [] { return platform::pixel(101, 101); };
  const auto mark = [] { putpixel(101, 101, 5); };
  EXPECT_EQ(edge(), 15);
  struct Step {
    int q, edge;  // state asked, light edge after (5: nothing drawn)
  } steps[] = {{2, 8}, {1, 5}, {2, 5}, {0, 15}, {0, 5}, {1, 8}, {0, 15}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.q);
    mark();
    b.Aggiorna(s.q);
    EXPECT_EQ(b.p, s.q);
    EXPECT_EQ(edge(), s.edge);
  }
}

TEST_F(Buttons, PaletteGivesTheFourColourSets) {
  PulText b;
  b.Set(0, 0, 10, 10, fnorm, "x", tnorm, pul);
  const unsigned char f1[4] = {0, 15, 7, 8}, f2[4] = {0, 8, 7, 15}, t1[2] = {15, 0}, t2[2] = {0, 15};
  EXPECT_EQ(0, memcmp(b.colf1, f1, 4));
  EXPECT_EQ(0, memcmp(b.colf2, f2, 4));
  EXPECT_EQ(0, memcmp(b.colt1, t1, 2));
  EXPECT_EQ(0, memcmp(b.colt2, t2, 2));
  EXPECT_EQ(b.p, 0);
}

// The label moves by (prf - 1) * p when pressed or selected; the anchor
// follows the justification rule of the captions.
TEST_F(Buttons, LabelDisplacement) {
  const Palette pal = {{0, 15, 7, 8, 14, 13, 0, 0, 0, 8, 7, 15, 14, 13, 0, 0}};
  struct Case {
    int prf, p, shift;
  } cases[] = {{1, 0, 0}, {1, 1, 0}, {1, 2, 0}, {2, 0, 0}, {2, 1, 1}, {2, 2, 2}, {3, 1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "prf " << c.prf << " p " << c.p);
    platform::reset_surface();
    DText2(150 + c.shift, 113 + c.shift, "Ok", 0, 0, 1, 1, 1, 1, 14, 13);
    const Pixels expected = PixelsOf(14);
    platform::reset_surface();
    PulText b;
    b.Set(100, 100, 200, 124, FStyle{1, 0, (unsigned char)c.prf}, "Ok", tnorm, pal);
    b.p = static_cast<unsigned char>(c.p);
    b.Show();
    EXPECT_EQ(PixelsOf(14), expected);
    EXPECT_EQ(b.xt, 150);
    EXPECT_EQ(b.yt, 113);
  }
}

TEST_F(Buttons, AggStrFillsTheFaceAgain) {
  PulText b;
  b.SetShow(100, 100, 200, 124, fnorm, "Lungo testo", tnorm, pul);
  b.AggStr("Ok");
  const Frame f = Snapshot();
  platform::reset_surface();
  PulText fresh;
  fresh.SetShow(100, 100, 200, 124, fnorm, "Ok", tnorm, pul);
  EXPECT_TRUE(SameFrame(Snapshot(), f));
  Fill(5);
  b.AggStr("Ok");
  EXPECT_EQ(PixelsOf(5).size(), size_t(SCREEN_W * SCREEN_H));
}

// The label's pixels (text 14, effect 13) inside (x1, y1)-(x2, y2).
Pixels LabelWithin(int x1, int y1, int x2, int y2) {
  Pixels r;
  for (int col : {14, 13})
    for (auto [x, y] : PixelsOf(col))
      if (x >= x1 && x <= x2 && y >= y1 && y <= y2) r.insert({x, y});
  return r;
}

// A label wider than its button is cut at the face, inside the bevel, in
// both states; what shows of it is the label as it would be drawn whole,
// the stored label stays whole, and text drawn afterwards is not cut.
TEST_F(Buttons, LabelWiderThanTheButtonIsCutAtItsFace) {
  const char* wide = "MMMMMMMMMMMMMMMMMMMMMMMMM";
  const Palette pal = {{0, 15, 7, 8, 14, 13, 0, 0, 0, 8, 7, 15, 14, 13, 0, 0}};
  for (TStyle ts : {TStyle{2, 0, 4, 0, 1, 1}, tnorm}) {
    SCOPED_TRACE(testing::Message() << "font " << int(ts.c));
    platform::reset_surface();
    DText(130, 112, wide, ts, 14, 13);
    const Pixels whole = LabelWithin(102, 102, 158, 120);
    for (int p : {0, 2}) {
      platform::reset_surface();
      PulText b;
      b.Set(100, 100, 160, 122, FStyle{1, 0, 1}, wide, ts, pal);
      b.p = static_cast<unsigned char>(p);
      b.Show();
      EXPECT_EQ(LabelWithin(0, 0, SCREEN_W - 1, SCREEN_H - 1), whole) << "state " << p;
      EXPECT_STREQ(b.s, wide);
    }
    DText2(400, 400, "M", 2, 0, 4, 0, 0, 2, 12, 12);
    EXPECT_FALSE(PixelsOf(12).empty());
  }
}

}  // namespace
}  // namespace gobjtest
