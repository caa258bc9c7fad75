// The frame into the window's pixels: what changed since the last frame
// shown, and that part drawn at the viewport's scale (nearest pixel).
// Plain arithmetic over 0x00RRGGBB pixels, no SDL.
#pragma once

#include <cstdint>

#include "platform/sdl/viewport.h"

namespace platform::sdl {

struct Rect {
  int x, y, w, h;  // half-open; w or h 0 is empty
};

// Where `next` differs from `prev`, both SCREEN_W x SCREEN_H.
Rect changed_rect(const uint32_t* prev, const uint32_t* next);

// The same as bands of rows, each bounding its own changes: rows that did
// not change for kBandGap rows or more split two bands, so a change at the
// top and one lower down are not sent as one rectangle with everything
// between. At most max bands (the last takes the rest); gives their number.
constexpr int kBandGap = 8;
int changed_bands(const uint32_t* prev, const uint32_t* next, Rect* out, int max);

// Draws rectangle r of the frame (screen pixels) into a window buffer of
// `pitch` pixels a row, at viewport v, each pixel or-ed with `alpha`; gives
// the window rectangle written (every window pixel whose centre maps into r).
Rect scale_into(const uint32_t* frame, Rect r, const Viewport& v, uint32_t* window, int pitch, uint32_t alpha);

}  // namespace platform::sdl
