// The glyphs of both fonts at one size, rasterised once and then drawn from
// tables: each glyph is a list of pixel offsets inside its cell, a cell being
// `advance` pixels along the text and `height` pixels across it (for the
// text's upright, horizontal form; vertical text turns the cell).
#pragma once

#include <cstdint>
#include <vector>

namespace platform::surface {

struct Glyph {
  int advance = 0;
  uint32_t first = 0, count = 0;  // into GlyphSet::pixels
};

struct GlyphSet {
  int height = 0;
  Glyph glyph[256];
  std::vector<uint8_t> pixels;  // x, y pairs

  int width(const char* text) const {
    int w = 0;
    for (auto* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) w += glyph[*p].advance;
    return w;
  }
};

// font 0 is the 8x8 bitmap font, every other number the stroked font; sizes
// are brought into 1..10.
const GlyphSet& glyph_set(int font, int size);

// The bitmap font's rows for a byte (bit 7 the left column): the console
// font's glyph, or ours where it has none.
const uint8_t* bitmap_rows(uint8_t byte);

}  // namespace platform::surface
