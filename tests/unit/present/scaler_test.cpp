#include "platform/present/scaler.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics.h"
#include "helpers.h"

using platform::present::Rect;
using platform::present::Viewport;

// Every window pixel written shows the screen pixel a click there lands on,
// and nothing outside the rectangle's image is touched.
TEST(Scaler, DrawsWhatClicksLandOnAndNothingElse) {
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
  constexpr uint32_t kUntouched = 0xDEADBEEF;
  for (const auto& r : rows) {
    Viewport v = platform::present::fit(r.w, r.h);
    std::vector<uint32_t> window(static_cast<size_t>(r.w) * r.h, kUntouched);
    Rect out = platform::present::scale_into(frame.data(), r.r, v, window.data(), r.w, 0xFF000000u);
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
        platform::present::to_screen(v, wx, wy, &x, &y);
        ASSERT_EQ(got, frame[y * SCREEN_W + x] | 0xFF000000u) << r.what << " at " << wx << "," << wy;
        ASSERT_TRUE(x >= r.r.x && x < r.r.x + r.r.w && y >= r.r.y && y < r.r.y + r.r.h) << r.what;
      }
    }
  }
}
