/*
 * Checks the path from a changed frame to window pixels: finding what differs between two frames,
 * splitting it into bands, and scaling a rectangle into the window. The tests start from a frame
 * whose pixels are all different, so a wrong source position shows up as a wrong value. The
 * scaling test also holds drawing and mouse mapping to each other, since both must agree on which
 * screen pixel a window pixel shows.
 */
#include "platform/sdl/scaler.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics.h"

using platform::sdl::Rect;
using platform::sdl::Viewport;

namespace {

// Each pixel holds its own index, y * SCREEN_W + x. The largest is 307199, which leaves the top
// byte free for the alpha bits added by scaling.
std::vector<uint32_t> numbered_frame() {
  std::vector<uint32_t> f(SCREEN_W * SCREEN_H);
  for (size_t i = 0; i < f.size(); ++i) f[i] = static_cast<uint32_t>(i);
  return f;
}

void expect_rect(Rect r, Rect want, const char* what) {
  EXPECT_EQ(r.x, want.x) << what;
  EXPECT_EQ(r.y, want.y) << what;
  EXPECT_EQ(r.w, want.w) << what;
  EXPECT_EQ(r.h, want.h) << what;
}

}  // namespace

// Rectangles are given as x, y, width and height. In the last row x runs from 10 to 400 and y from
// 20 to 22, hence 391 by 3.
TEST(Scaler, ChangedRectBoundsEveryDifference) {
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
    // Flipping all 24 low bits makes the pixel differ whatever it held.
    for (auto [x, y] : r.changed) next[y * SCREEN_W + x] ^= 0xFFFFFF;
    expect_rect(platform::sdl::changed_rect(prev.data(), next.data()), r.want, r.what);
  }
}

// A change at the top and one far below go as two bands, each bounding
// its own rows; near ones, or more than the caller takes, merge.
TEST(Scaler, ChangedBandsSplitAtUnchangedRows) {
  const int gap = platform::sdl::kBandGap;
  // The gap rows test both sides of the limit: changes on rows 10 and 10 + gap share one band of
  // gap + 1 rows, and one row more splits them. With room for two bands, the changes at rows 100
  // and 200 merge into one of 101 rows.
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
    // The array holds the largest max in the table; a row with a greater max needs a larger array.
    Rect got[8];
    const int n = platform::sdl::changed_bands(prev.data(), next.data(), got, r.max);
    // A wrong count must stop the test here, because the loop below indexes want by n.
    ASSERT_EQ(n, static_cast<int>(r.want.size())) << r.what;
    for (int i = 0; i < n; ++i) expect_rect(got[i], r.want[i], r.what);
  }
}

// Every window pixel written shows the screen pixel a click there lands on,
// and nothing outside the rectangle's image is touched.
TEST(Scaler, DrawsWhatClicksLandOnAndNothingElse) {
  // At 1300 by 1000 the frame is doubled to 1280 by 960, leaving bars of 10 and 20 pixels, so (1,
  // 1) lands at (12, 22). When shrunk to 500 wide, both edges round up: 101 * 500 / 640 = 78.9
  // gives 79 and 108 * 500 / 640 = 84.4 gives 85, so the width is 6.
  const struct {
    const char* what;
    int w, h;
    Rect r;
    Rect want;
  } rows[] = {
      {"scale 1", 640, 480, {3, 4, 5, 6}, {3, 4, 5, 6}},
      {"scale 2 with bars", 1300, 1000, {1, 1, 2, 1}, {12, 22, 4, 2}},
      {"scale 3, whole frame", 1920, 1440, {0, 0, 640, 480}, {0, 0, 1920, 1440}},
      {"shrunk", 320, 240, {0, 0, 640, 480}, {0, 0, 320, 240}},
      {"shrunk, odd rectangle", 500, 375, {101, 33, 7, 9}, {79, 26, 6, 7}},
  };
  const std::vector<uint32_t> frame = numbered_frame();
  // Drawn pixels have 0xFF in the top byte, so none can be mistaken for this filler.
  constexpr uint32_t kUntouched = 0xDEADBEEF;
  for (const auto& r : rows) {
    Viewport v = platform::sdl::fit(r.w, r.h);
    std::vector<uint32_t> window(static_cast<size_t>(r.w) * r.h, kUntouched);
    Rect out = platform::sdl::scale_into(frame.data(), r.r, v, window.data(), r.w, 0xFF000000u);
    expect_rect(out, r.want, r.what);
    for (int wy = 0; wy < r.h; ++wy) {
      for (int wx = 0; wx < r.w; ++wx) {
        uint32_t got = window[static_cast<size_t>(wy) * r.w + wx];
        bool inside = wx >= out.x && wx < out.x + out.w && wy >= out.y && wy < out.y + out.h;
        if (!inside) {
          ASSERT_EQ(got, kUntouched) << r.what << " at " << wx << "," << wy;
          continue;
        }
        int x, y;
        platform::sdl::to_screen(v, wx, wy, &x, &y);
        ASSERT_EQ(got, frame[y * SCREEN_W + x] | 0xFF000000u) << r.what << " at " << wx << "," << wy;
        ASSERT_TRUE(x >= r.r.x && x < r.r.x + r.r.w && y >= r.r.y && y < r.r.y + r.r.h) << r.what;
      }
    }
  }
}
