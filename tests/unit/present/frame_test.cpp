#include "platform/present/frame.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/dos.h"
#include "platform/graphics.h"
#include "helpers.h"
#include "platform/input.h"

using platform::present::Rect;

TEST(Frame, ChangedRectBoundsEveryDifference) {
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> changed;
    Rect want;
  } rows[] = {
      {"same", {}, {0, 0, 0, 0}},
      {"one pixel", {{5, 7}}, {5, 7, 1, 1}},
      {"two corners", {{0, 0}, {639, 479}}, {0, 0, 640, 480}},
      {"a column", {{100, 10}, {100, 300}}, {100, 10, 1, 291}},
      {"across rows", {{300, 20}, {10, 21}, {400, 22}}, {10, 20, 391, 3}},
  };
  std::vector<uint32_t> prev = numbered_frame();
  for (const auto& r : rows) {
    std::vector<uint32_t> next = prev;
    for (auto [x, y] : r.changed) next[y * SCREEN_W + x] ^= 0xFFFFFF;
    expect_rect(platform::present::changed_rect(prev.data(), next.data()), r.want, r.what);
  }
}

// A change at the top and one far below go as two bands, each bounding
// its own rows; near ones, or more than the caller takes, merge.
TEST(Frame, ChangedBandsSplitAtUnchangedRows) {
  const int gap = platform::present::kBandGap;
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> changed;
    int max;
    std::vector<Rect> want;
  } rows[] = {
      {"same", {}, 8, {}},
      {"header and table", {{20, 45}, {600, 50}, {140, 100}, {620, 106}}, 8,
       {{20, 45, 581, 6}, {140, 100, 481, 7}}},
      {"rows just close enough", {{5, 10}, {9, 10 + gap}}, 8, {{5, 10, 5, gap + 1}}},
      {"rows one further", {{5, 10}, {9, 11 + gap}}, 8, {{5, 10, 1, 1}, {9, 11 + gap, 1, 1}}},
      {"more bands than taken", {{1, 0}, {2, 100}, {3, 200}}, 2, {{1, 0, 1, 1}, {2, 100, 2, 101}}},
  };
  std::vector<uint32_t> prev = numbered_frame();
  for (const auto& r : rows) {
    std::vector<uint32_t> next = prev;
    for (auto [x, y] : r.changed) next[y * SCREEN_W + x] ^= 0xFFFFFF;
    Rect got[8];
    const int n = platform::present::changed_bands(prev.data(), next.data(), got, r.max);
    ASSERT_EQ(n, static_cast<int>(r.want.size())) << r.what;
    for (int i = 0; i < n; ++i) expect_rect(got[i], r.want[i], r.what);
  }
}


namespace {

void mouse(uint16_t fn, uint16_t cx = 0, uint16_t dx = 0) {
  dos::MouseRegs r{};
  r.ax = fn;
  r.cx = cx;
  r.dx = dx;
  dos::int33(r);
}

}  // namespace

// The cursor shows in the frame composed, never in the framebuffer, and
// only what changed since the frame shown comes back as bands.
TEST(Frame, CursorOverACopyAndBandsAgainstWhatWasShown) {
  platform::input::reset();
  platform::reset_surface();
  setfillstyle(SOLID_FILL, BLUE);
  bar(0, 0, 639, 479);
  mouse(0);
  mouse(4, 100, 200);
  mouse(1);
  platform::present::Frame f;
  Rect bands[8];
  ASSERT_EQ(f.compose(bands, 8), 1);  // against the black of no frame yet
  expect_rect(bands[0], {0, 0, 640, 480}, "first");
  EXPECT_TRUE(f.drew());
  const uint32_t blue = platform::palette_rgb(BLUE);
  EXPECT_NE(f.next()[200 * SCREEN_W + 100], blue);  // the arrow's tip
  EXPECT_EQ(f.next()[200 * SCREEN_W + 99], blue);
  EXPECT_EQ(platform::pixel(100, 200), BLUE);
  f.mark_shown();
  platform::clear_frame_dirty();

  EXPECT_EQ(f.compose(bands, 8), 0);
  EXPECT_FALSE(f.drew());
  f.mark_shown();

  mouse(4, 100, 300);  // the cursor moves: both places change
  ASSERT_EQ(f.compose(bands, 8), 2);
  EXPECT_EQ(bands[0].y, 200);
  EXPECT_EQ(bands[1].y, 300);
  EXPECT_FALSE(f.drew());
  EXPECT_EQ(f.next()[200 * SCREEN_W + 100], blue);
  platform::input::reset();
}
