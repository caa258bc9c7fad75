// Reading the framebuffer back in the terms the tests assert on.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/graphics.h"

namespace surface_test {

using Pixels = std::set<std::pair<int, int>>;

struct Box {
  int left = SCREEN_W, top = SCREEN_H, right = -1, bottom = -1;
  bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

// Every pixel of the colour.
inline Pixels lit(int color) {
  Pixels out;
  const uint8_t* fb = platform::framebuffer();
  for (int i = 0; i < SCREEN_W * SCREEN_H; ++i)
    if (fb[i] == color) out.insert({i % SCREEN_W, i / SCREEN_W});
  return out;
}

// The smallest rectangle holding every pixel of the colour.
inline Box bounds(int color) {
  Box b;
  for (auto [x, y] : lit(color)) {
    b.left = std::min(b.left, x);
    b.top = std::min(b.top, y);
    b.right = std::max(b.right, x);
    b.bottom = std::max(b.bottom, y);
  }
  return b;
}

class Surface : public ::testing::Test {
 protected:
  void SetUp() override { platform::reset_surface(); }
};

}  // namespace surface_test
