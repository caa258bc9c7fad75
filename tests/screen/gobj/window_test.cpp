/*
 * Checks labels, panels and windows by the pixels they leave and by the strings they keep. Erasing
 * is proved by counting the background colour over the whole screen. Windows are compared by full
 * snapshots, because Apri keeps what lies under the window for Chiudi to bring back, while Show
 * only draws.
 */
#include "GOBJ/Window.h"

#include <cstring>

#include "GOBJ/Finestra.h"
#include "GOBJ/Text.h"
#include "screen.h"

namespace gobjtest {
namespace {

using Objects = Screen;

// A background where every pixel matters: any stray write or lost restore shows.
void Pattern() {
  // Neighbours differ by 7 across and by 3 down, modulo 16: 0,0 has colour 0, 1,0 has 7 and 0,1
  // has 3. An image put back one pixel off in either direction would therefore not match.
  for (int y = 0; y < SCREEN_H; ++y)
    for (int x = 0; x < SCREEN_W; ++x) putpixel(x, y, (x * 7 + y * 3) % 16);
}

TEST_F(Objects, TextAggStrRedrawsOnlyOnChange) {
  Text t;
  t.SetShow(100, 100, "Ciao", tnorm, 15, 0);
  // Painting over the label makes a redraw visible: if AggStr drew the unchanged string again,
  // some pixels would no longer be 5.
  Fill(5);
  t.AggStr("Ciao");
  EXPECT_EQ(PixelsOf(5).size(), size_t(SCREEN_W * SCREEN_H));
  t.AggStr("Salve");
  EXPECT_STREQ(t.s, "Salve");
  EXPECT_FALSE(PixelsOf(15).empty());
}

TEST_F(Objects, TextDelRemovesLabelAndEffect) {
  Fill(9);
  Text t;
  t.SetShow(100, 100, "Ciao", tnorm, 15, 0);
  t.Del(9);
  EXPECT_EQ(PixelsOf(9).size(), size_t(SCREEN_W * SCREEN_H));
}

TEST_F(Objects, LabelsLongerThanTheFieldAreCut) {
  const char* longer = "abcdefghijklmnopqrstuvwxyz0123";
  Text t;
  t.Set(0, 0, longer, tnorm, 15, 0);
  EXPECT_EQ(std::strlen(t.s), size_t(MAXCH));
  // Puts a different string in the field first, so the next call has to store the long one again
  // instead of finding the earlier cut.
  t.AggStr("x");
  t.AggStr(longer);
  EXPECT_EQ(std::strlen(t.s), size_t(MAXCH));
  Window w;
  w.Show(100, 100, 400, 200, longer, 7);
  EXPECT_STREQ(w.title, "abcdefghijklmnopqrstuvwxy");
}

TEST_F(Objects, FinestraDelRemovesShadowAndAll) {
  Fill(9);
  Finestra f;
  // The three style widths are all above zero, so any part that Del missed would leave pixels
  // other than 9.
  f.SetShow(10, 10, 60, 40, FStyle{2, 3, 2}, 0, 15, 7, 8);
  f.Del(9);
  EXPECT_EQ(PixelsOf(9).size(), size_t(SCREEN_W * SCREEN_H));
}

TEST_F(Objects, WindowOpensInsideItsAreaAndClosesWithoutTrace) {
  Pattern();
  const Frame before = Snapshot();
  Window w;
  w.Apri(220, 160, 420, 320, "Titolo", 7);
  const Pixels changed = Changed(before, Snapshot());
  ASSERT_FALSE(changed.empty());
  // The shadow reaches 3 pixels past the given corner, to 423,323. The two checks below keep its
  // top right and bottom left corner squares untouched, as the shadow starts 3 pixels along each
  // side.
  EXPECT_TRUE(AllIn(changed, {220, 160, 423, 323}));
  EXPECT_FALSE(AnyIn(changed, {421, 160, 423, 162}));
  EXPECT_FALSE(AnyIn(changed, {220, 321, 222, 323}));
  w.Chiudi();
  EXPECT_TRUE(SameFrame(Snapshot(), before));
  EXPECT_EQ(w.bk1, nullptr);

  // A second close finds no image and leaves the screen alone.
  putpixel(300, 250, 14);
  const Frame drawn = Snapshot();
  w.Chiudi();
  EXPECT_TRUE(SameFrame(Snapshot(), drawn));
}

TEST_F(Objects, WindowWithoutMemoryStillShowsAndStays) {
  Pattern();
  const Frame before = Snapshot();
  // The first allocation already fails, so Apri has nowhere to keep the background. It must still
  // draw, and Chiudi must then leave the window standing.
  dos::testing::fail_allocations_after(0);
  Window w;
  w.Apri(220, 160, 420, 320, "Titolo", 7);
  EXPECT_EQ(w.bk1, nullptr);
  const Frame shown = Snapshot();
  EXPECT_FALSE(SameFrame(shown, before));
  w.Chiudi();
  EXPECT_TRUE(SameFrame(Snapshot(), shown));
}

TEST_F(Objects, WindowLooks) {
  // None of the listed window parts has colour 1. Finding it at 301,102 while 301,103 is black
  // fixes where the shadow begins.
  Fill(1);
  Window w;
  w.Show(100, 100, 300, 200, "T", 7);
  EXPECT_EQ(w.bk1, nullptr);  // Show saves nothing
  const Px cases[] = {
      {100, 150, 0},  {101, 150, 15}, {102, 150, 3},  {105, 150, 3},  {106, 150, 8},   // outer frame, cyan band, sunken bevel
      {107, 150, 0},  {108, 150, 7},  {292, 190, 7},  {293, 190, 0},                   // black edge around the body
      {301, 103, 0},  {303, 203, 0},  {103, 201, 0},  {301, 102, 1},  {102, 201, 1},   // shadow
      {294, 150, 15}, {300, 150, 0},                                                   // dark side of the inner bevel, outer ring
      {107, 107, 0},  {108, 108, 15}, {109, 109, 3},  {293, 127, 0},                   // title bar
  };
  for (const auto& c : cases) EXPECT_EQ(platform::pixel(c.x, c.y), c.col) << c.x << "," << c.y;
}

TEST_F(Objects, WindowClearEmptiesTheBody) {
  Window w;
  w.Show(100, 100, 300, 200, "Primo", 7);
  setfillstyle(SOLID_FILL, 12);
  // The block lies wholly within the body, in a colour the window does not use, so a single pixel
  // of 12 left over means the body was not fully cleared.
  bar(120, 140, 200, 180);
  w.Clear("Secondo");
  EXPECT_STREQ(w.title, "Secondo");
  EXPECT_TRUE(PixelsOf(12).empty());
  EXPECT_EQ(platform::pixel(107, 150), 0);  // the black edge
  EXPECT_EQ(platform::pixel(107, 193), 7);  // its bottom-left corner takes the body colour
  EXPECT_EQ(platform::pixel(150, 150), 7);
}

}  // namespace
}  // namespace gobjtest
