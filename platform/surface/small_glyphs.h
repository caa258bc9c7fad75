// The stroked font at size 4 (an 8-pixel cell): capitals 6 pixels high and
// small letters 4 leave too few pixels for rasterised strokes to keep a bowl
// round or a stem apart from its neighbour, so the letters and digits at this
// size are drawn by hand, in the font's own design.
#pragma once

#include <cstdint>

namespace platform::surface {

constexpr int kSmallSize = 4;
constexpr int kSmallHeight = 2 * kSmallSize;

// One glyph: `width` ink columns (at most 8), row y's pixels in rows[y] with
// bit 7 the left column. The glyph advances width + 1: a blank column stands
// before the ink.
struct SmallPicture {
  int width = 0;
  uint8_t rows[kSmallHeight] = {};
};

// The picture for a code page 437 byte at size 4, or false when the byte has
// none and is rasterised from its strokes like the larger sizes.
bool small_picture(uint8_t byte, SmallPicture& out);

}  // namespace platform::surface
