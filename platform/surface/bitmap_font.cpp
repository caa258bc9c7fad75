// The 8x8 bitmap font: the console font's glyphs, converted at build time,
// and the few code page 437 positions it lacks, drawn here.
#include <cstring>

#include "platform/surface/font_data.h"
#include "platform/surface/glyphs.h"

namespace platform::surface {
namespace {

struct Override {
  uint8_t byte;
  uint8_t rows[8];
};

// The console font has these code points only as other shapes or not at
// all; 0x10 and 0x11 are the PC's solid triangles, not arrows.
constexpr Override kOverrides[] = {
    {0x10, {0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00}},  // right-pointing triangle
    {0x11, {0x02, 0x0E, 0x3E, 0xFE, 0x3E, 0x0E, 0x02, 0x00}},  // left-pointing triangle
    {0x9E, {0xF8, 0xCC, 0xCC, 0xFA, 0xC6, 0xCF, 0xC6, 0xC7}},  // peseta sign
    {0xA9, {0x00, 0x00, 0x00, 0xFE, 0xC0, 0xC0, 0x00, 0x00}},  // reversed not sign
    {0xEC, {0x00, 0x00, 0x7E, 0xDB, 0xDB, 0x7E, 0x00, 0x00}},  // infinity
    {0xEF, {0x7C, 0xC6, 0xC6, 0xC6, 0xC6, 0xC6, 0xC6, 0x00}},  // intersection
    {0xF0, {0x00, 0xFE, 0x00, 0xFE, 0x00, 0xFE, 0x00, 0x00}},  // identical to
};

}  // namespace

const uint8_t* bitmap_rows(uint8_t byte) {
  for (const Override& o : kOverrides)
    if (o.byte == byte) return o.rows;
  return font_data::kBitmapGlyphs[byte];
}

}  // namespace platform::surface
