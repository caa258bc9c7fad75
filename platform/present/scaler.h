// A part of the frame into a window's pixels at the viewport's scale
// (nearest pixel).
// Plain arithmetic over 0x00RRGGBB pixels, no SDL.
#pragma once

#include <cstdint>

#include "platform/present/viewport.h"

namespace platform::present {

// Draws rectangle r of the frame (screen pixels) into a window buffer of
// `pitch` pixels a row, at viewport v, each pixel or-ed with `alpha`; gives
// the window rectangle written (every window pixel whose centre maps into r).
Rect scale_into(const uint32_t* frame, Rect r, const Viewport& v, uint32_t* window, int pitch, uint32_t alpha);

}  // namespace platform::present
