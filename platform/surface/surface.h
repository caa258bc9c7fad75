// The surface's state and the clipped pixel writers every drawing routine is
// built from. Colour indices are stored already masked to 0..15.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/graphics.h"

namespace platform::surface {

struct State {
  uint8_t fb[SCREEN_W * SCREEN_H];
  signed char palette[16];
  uint8_t color;
  int fill_pattern;
  uint8_t fill_color;
  int thickness;
  int font, direction, size, hjust, vjust;
  int clip_left, clip_top, clip_right, clip_bottom;  // of text
  int result;
  bool dirty;

  State() { reset(); }
  void reset();
};

inline State g;

inline bool on_screen(int x, int y) {
  return static_cast<unsigned>(x) < SCREEN_W && static_cast<unsigned>(y) < SCREEN_H;
}

inline void plot(int x, int y, uint8_t c) {
  if (on_screen(x, y)) g.fb[y * SCREEN_W + x] = c;
}

// Inclusive spans, in either order, clipped to the screen.
void hspan(int x1, int x2, int y, uint8_t c);
void vspan(int x, int y1, int y2, uint8_t c);
// A filled rectangle, corners inclusive and in either order, clipped.
void fill(int x1, int y1, int x2, int y2, uint8_t c);

}  // namespace platform::surface
