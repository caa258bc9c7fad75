#include "platform/present/viewport.h"

#include <gtest/gtest.h>

using platform::present::fit;
using platform::present::Viewport;

TEST(Viewport, LargestWholeFactorCentredWithBars) {
  const struct {
    int w, h;
    Viewport v;
  } rows[] = {
      {640, 480, {0, 0, 640, 480}},      {1280, 960, {0, 0, 1280, 960}},  {1300, 1000, {10, 20, 1280, 960}},
      {1920, 1080, {320, 60, 1280, 960}}, {2000, 500, {680, 10, 640, 480}}, {320, 480, {0, 120, 320, 240}},
      {640, 240, {160, 0, 320, 240}},
  };
  for (const auto& r : rows) {
    Viewport v = fit(r.w, r.h);
    EXPECT_EQ(v.x, r.v.x) << r.w << "x" << r.h;
    EXPECT_EQ(v.y, r.v.y) << r.w << "x" << r.h;
    EXPECT_EQ(v.w, r.v.w) << r.w << "x" << r.h;
    EXPECT_EQ(v.h, r.v.h) << r.w << "x" << r.h;
  }
  EXPECT_EQ(platform::present::whole_scale(1920, 1080 - 64), 2);
  EXPECT_EQ(platform::present::whole_scale(1024, 700), 1);
  EXPECT_EQ(platform::present::whole_scale(3840, 2100), 4);
}

TEST(Viewport, WindowPointsMapToScreenPixelsAndBack) {
  Viewport v = fit(1300, 1000);  // factor 2 at (10, 20)
  const struct {
    int wx, wy, x, y;
  } rows[] = {{10, 20, 0, 0}, {11, 21, 0, 0}, {12, 22, 1, 1}, {210, 120, 100, 50},
              {0, 0, 0, 0},   {9, 19, 0, 0},  {1289, 979, 639, 479}, {1299, 999, 639, 479}};
  for (const auto& r : rows) {
    int x, y;
    platform::present::to_screen(v, r.wx, r.wy, &x, &y);
    EXPECT_EQ(x, r.x) << r.wx;
    EXPECT_EQ(y, r.y) << r.wy;
  }
  for (int x : {0, 1, 100, 639}) {
    int wx, wy, bx, by;
    platform::present::to_window(v, x, 479 - x % 480, &wx, &wy);
    platform::present::to_screen(v, wx, wy, &bx, &by);
    EXPECT_EQ(bx, x);
    EXPECT_EQ(by, 479 - x % 480);
  }
}
