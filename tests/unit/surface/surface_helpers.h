// The surface tests' fixture, and the framebuffer read back in their terms
// (tests/support/pixels.h) with rectangles by their edges.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "platform/graphics.h"
#include "tests/support/pixels.h"

namespace surface_test {

using support::Pixels;

struct Box {
  int left = SCREEN_W, top = SCREEN_H, right = -1, bottom = -1;
  bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

// Every pixel of the colour.
inline Pixels lit(int color) { return support::PixelsOf(color); }

// The smallest rectangle holding every pixel of the colour.
inline Box bounds(int color) {
  const support::Rect r = support::Bounds(lit(color));
  return {r.x1, r.y1, r.x2, r.y2};
}

class Surface : public ::testing::Test {
 protected:
  void SetUp() override { platform::reset_surface(); }
};

}  // namespace surface_test
