// The two fonts as tables generated at build time (tools/fontgen): the 8x8
// bitmap font from the console font and the strokes of the Hershey font,
// both indexed by code page 437 byte.
#pragma once

#include <cstdint>

namespace platform::font_data {

// Eight rows of eight pixels, bit 7 the left column. A byte the console font
// lacks is all zero here; the bitmap font draws it from its own overrides.
extern const uint8_t kBitmapGlyphs[256][8];

// Strokes in the Hershey font's units: x rightwards, y downwards, capitals
// from -12 (top) to 9 (baseline), descenders down to 16. A point of kPenUp
// in both coordinates lifts the pen between strokes.
constexpr int8_t kPenUp = -128;
struct StrokeGlyph {
  uint8_t present;     // 0: the font has nothing for this byte
  int8_t left, right;  // the glyph advances right - left units
  uint16_t first, count;
};
extern const int8_t kStrokePoints[][2];
extern const StrokeGlyph kStrokeGlyphs[256];

// The accented letters are a base letter and one of these accents; the
// smallest size draws them from its own pictures of both.
enum class Accent : uint8_t { kNone, kGrave, kAcute, kCircumflex, kDiaeresis, kTilde, kRing, kCedilla };
struct Composed {
  char base;  // 0: not an accented letter
  Accent accent;
};
extern const Composed kComposed[256];

}  // namespace platform::font_data
