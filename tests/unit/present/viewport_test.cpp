/*
 * The arithmetic that places a 640x480 screen in a window is checked here from tables of plain
 * sizes and points. The rectangle fit returns is what whole_factor judges and what to_screen and
 * to_window convert points through; opening_size stands apart and gives a window's first size.
 */
#include "platform/present/viewport.h"

#include <gtest/gtest.h>

#include "helpers.h"

using platform::present::fit;
using platform::present::Viewport;

TEST(Viewport, LargestFourByThreeCentredWithBars) {
  const struct {
    int w, h;
    Viewport v;
    // True when the picture is a whole multiple of 640x480; 320x240 is half of it, so it counts as
    // false.
    bool whole;
  } rows[] = {
      {640, 480, {0, 0, 640, 480}, true},          {1280, 960, {0, 0, 1280, 960}, true},
      {1280, 1000, {0, 20, 1280, 960}, true},      {2560, 1920, {0, 0, 2560, 1920}, true},
      {1130, 848, {0, 0, 1130, 848}, false},       {1279, 959, {0, 0, 1279, 959}, false},
      {1000, 700, {33, 0, 933, 700}, false},       {1920, 1080, {240, 0, 1440, 1080}, false},
      {1300, 1000, {0, 12, 1300, 975}, false},     {320, 480, {0, 120, 320, 240}, false},
      {640, 240, {160, 0, 320, 240}, false},
  };
  for (const auto& r : rows) {
    Viewport v = fit(r.w, r.h);
    EXPECT_EQ(v.x, r.v.x) << r.w << "x" << r.h;
    EXPECT_EQ(v.y, r.v.y) << r.w << "x" << r.h;
    EXPECT_EQ(v.w, r.v.w) << r.w << "x" << r.h;
    EXPECT_EQ(v.h, r.v.h) << r.w << "x" << r.h;
    EXPECT_EQ(platform::present::whole_factor(v), r.whole) << r.w << "x" << r.h;
  }
}

TEST(Viewport, OpensAtTheLargestFourByThreeTheDesktopHolds) {
  // 1600x900 leaves 900 - 52 = 848 lines, and 848 * 4 / 3 rounded down is 1130 columns. On
  // 1280x1024 the width decides instead: 1280 - 16 = 1264.
  const struct {
    int desktop_w, desktop_h, w, h;
  } rows[] = {
      {1600, 900, 1130, 848},  {1920, 1080, 1370, 1028}, {1366, 768, 954, 716},
      {1280, 1024, 1264, 948}, {800, 600, 730, 548},     {640, 480, 640, 480},
  };
  for (const auto& r : rows) {
    int w, h;
    platform::present::opening_size(r.desktop_w, r.desktop_h, &w, &h);
    EXPECT_EQ(w, r.w) << r.desktop_w << "x" << r.desktop_h;
    EXPECT_EQ(h, r.h) << r.desktop_w << "x" << r.desktop_h;
  }
}

TEST(Viewport, WindowPointsMapToScreenPixelsAndBack) {
  Viewport v = fit(1280, 1000);  // factor 2 at (0, 20)
  const struct {
    int wx, wy, x, y;
  } rows[] = {{0, 20, 0, 0},   {1, 21, 0, 0},     {2, 22, 1, 1},         {200, 120, 100, 50},
              {0, 0, 0, 0},    {0, 19, 0, 0},     {1279, 979, 639, 479}, {1279, 999, 639, 479},
              {-5, 2000, 0, 479}};
  for (const auto& r : rows) {
    int x, y;
    platform::present::to_screen(v, r.wx, r.wy, &x, &y);
    EXPECT_EQ(x, r.x) << r.wx;
    EXPECT_EQ(y, r.y) << r.wy;
  }
  // At fractional scales too, a pixel's centre maps back to it.
  for (Viewport f : {v, fit(1130, 848), fit(1000, 700), fit(1920, 1080), fit(500, 375)}) {
    // A sample, not every column: at 500x375 the 640 screen columns share 500 window columns, so
    // they cannot all come back to themselves.
    for (int x : {0, 1, 100, 319, 320, 638, 639}) {
      int wx, wy, bx, by;
      platform::present::to_window(f, x, 479 - x % 480, &wx, &wy);
      platform::present::to_screen(f, wx, wy, &bx, &by);
      EXPECT_EQ(bx, x) << f.w;
      EXPECT_EQ(by, 479 - x % 480) << f.w;
    }
  }
}
