#include "platform/present/scaler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "helpers.h"
#include "platform/graphics.h"
#include "platform/present/viewport.h"

using platform::present::Rect;
using platform::present::Scaler;
using platform::present::Viewport;

namespace {

std::string hex(uint32_t p) {
  char s[8];
  std::snprintf(s, sizeof s, "%06X", p & 0xFFFFFFu);
  return s;
}

}  // namespace

// A 4x2 picture at 1.5x: a window pixel inside a block is its pixel, one
// that a block edge halves is the mean of the two (rounded), rows the same.
TEST(Scaler, OneAndAHalfTimesBlendsOnlyWhereABlockEdgeRunsThrough) {
  const std::vector<uint32_t> picture = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF,
                                         0xFFFFFF, 0x808080, 0x102030, 0xFF00FF};
  const char* const want[3][6] = {
      {"000000", "800000", "FF0000", "00FF00", "008080", "0000FF"},
      {"808080", "A06060", "C04040", "089018", "44488C", "8000FF"},
      {"FFFFFF", "C0C0C0", "808080", "102030", "881098", "FF00FF"},
  };
  Scaler s;
  s.set(4, 2, {0, 0, 6, 3});
  std::vector<uint32_t> window(18, 0xDEADBEEF);
  Rect out = s.draw(picture.data(), {0, 0, 4, 2}, window.data(), 6, 0);
  expect_rect(out, {0, 0, 6, 3}, "whole");
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(hex(window[y * 6 + x]), want[y][x]) << x << "," << y;

  // One source pixel again: the window pixels that show any of it, no more.
  std::vector<uint32_t> part(18, 0xDEADBEEF);
  out = s.draw(picture.data(), {1, 0, 1, 1}, part.data(), 6, 0);
  expect_rect(out, {1, 0, 2, 2}, "one pixel");
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 6; ++x) {
      const bool inside = x >= 1 && x < 3 && y < 2;
      EXPECT_EQ(part[y * 6 + x], inside ? window[y * 6 + x] : 0xDEADBEEF) << x << "," << y;
    }
}

// At a whole factor, and smaller than the picture, every window pixel written
// is the screen pixel a click there lands on, and nothing outside the
// rectangle's image is touched.
TEST(Scaler, WholeFactorsAreExactCopiesOfWhatClicksLandOn) {
  const struct {
    const char* what;
    int w, h;
    Rect r;
    Rect want;
  } rows[] = {
      {"scale 1", 640, 480, {3, 4, 5, 6}, {3, 4, 5, 6}},
      {"scale 2 with bars", 1280, 1000, {1, 1, 2, 1}, {2, 22, 4, 2}},
      {"scale 3, whole frame", 1920, 1440, {0, 0, 640, 480}, {0, 0, 1920, 1440}},
      {"shrunk", 320, 240, {0, 0, 640, 480}, {0, 0, 320, 240}},
      {"shrunk, odd rectangle", 500, 375, {101, 33, 7, 9}, {79, 26, 5, 7}},
  };
  const std::vector<uint32_t> frame = numbered_frame();
  constexpr uint32_t kUntouched = 0xDEADBEEF;
  for (const auto& r : rows) {
    Viewport v = platform::present::fit(r.w, r.h);
    Scaler s;
    s.set(v);
    std::vector<uint32_t> window(static_cast<size_t>(r.w) * r.h, kUntouched);
    Rect out = s.draw(frame.data(), r.r, window.data(), r.w, 0xFF000000u);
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

// At fractional scales, on stripes one pixel wide (across and down): every
// window pixel is the colour of the pixel a click there lands on, or a grey
// where a block edge runs through it, at most one per edge; and the window
// pixel at a pixel's centre is mostly that pixel's colour.
TEST(Scaler, FractionalScalesBlendOnlyAcrossBlockEdges) {
  for (const bool across : {true, false}) {
    std::vector<uint32_t> stripes(SCREEN_W * SCREEN_H);
    for (int y = 0; y < SCREEN_H; ++y)
      for (int x = 0; x < SCREEN_W; ++x) stripes[y * SCREEN_W + x] = (across ? x : y) % 2 ? 0xFFFFFF : 0;
    for (const auto& [w, h] : {std::pair{1130, 848}, {1440, 1080}, {1279, 959}, {933, 700}}) {
      const std::string what = std::to_string(w) + (across ? " across" : " down");
      Viewport v = platform::present::fit(w, h);
      Scaler s;
      s.set(v);
      std::vector<uint32_t> window(static_cast<size_t>(w) * h, 0x123456);
      s.draw(stripes.data(), {0, 0, SCREEN_W, SCREEN_H}, window.data(), w, 0);
      auto at = [&](int wx, int wy) { return window[static_cast<size_t>(wy) * w + wx]; };
      for (int wy = v.y; wy < v.y + v.h; ++wy) {
        for (int wx = v.x; wx < v.x + v.w; ++wx) {
          const uint32_t got = at(wx, wy);
          int x, y;
          platform::present::to_screen(v, wx, wy, &x, &y);
          if (got == 0 || got == 0xFFFFFF) {
            ASSERT_EQ(got, stripes[y * SCREEN_W + x]) << what << " at " << wx << "," << wy;
          } else {
            ASSERT_TRUE((got & 0xFF) == (got >> 16) && (got & 0xFF) == ((got >> 8) & 0xFF)) << what << ": " << hex(got);
          }
        }
      }
      const int n = across ? SCREEN_W : SCREEN_H;
      int grey = 0;
      for (int d = 0; d < (across ? v.w : v.h); ++d) {
        const uint32_t got = across ? at(v.x + d, v.y + v.h / 2) : at(v.x + v.w / 2, v.y + d);
        grey += got != 0 && got != 0xFFFFFF;
      }
      EXPECT_GT(grey, 0) << what;
      EXPECT_LE(grey, n - 1) << what;
      for (int i = 0; i < n; ++i) {
        int wx, wy;
        platform::present::to_window(v, across ? i : 320, across ? 240 : i, &wx, &wy);
        const uint32_t level = at(wx, wy) & 0xFF;
        if (i % 2) {
          ASSERT_GE(level, 128u) << what << ": pixel " << i;
        } else {
          ASSERT_LE(level, 128u) << what << ": pixel " << i;
        }
      }
    }
  }
}
