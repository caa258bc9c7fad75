// Shared by the presentation tests: a frame whose every pixel is its own
// index, and a rectangle compared field by field.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/graphics.h"
#include "platform/present/viewport.h"

inline std::vector<uint32_t> numbered_frame() {
  std::vector<uint32_t> f(SCREEN_W * SCREEN_H);
  for (size_t i = 0; i < f.size(); ++i) f[i] = static_cast<uint32_t>(i);
  return f;
}

inline void expect_rect(platform::present::Rect r, platform::present::Rect want, const char* what) {
  EXPECT_EQ(r.x, want.x) << what;
  EXPECT_EQ(r.y, want.y) << what;
  EXPECT_EQ(r.w, want.w) << what;
  EXPECT_EQ(r.h, want.h) << what;
}
