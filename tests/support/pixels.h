// Reading screens back in the terms tests assert on: the framebuffer or a
// snapshot PNG as colour numbers, sets of pixels, the pixels a text or a
// drawing covers when drawn alone, and frames compared with a short report.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GOBJ/styles.h"
#include "platform/graphics.h"

namespace support {

using Frame = std::vector<uint8_t>;  // SCREEN_W * SCREEN_H colour numbers
using Pixels = std::set<std::pair<int, int>>;

struct Rect {
  int x1, y1, x2, y2;  // corners included
  bool operator==(const Rect&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rect& r);

inline constexpr Rect SCREEN = {0, 0, SCREEN_W - 1, SCREEN_H - 1};

// The framebuffer as it is now.
Frame Snapshot();
inline int At(const Frame& f, int x, int y) { return f[y * SCREEN_W + x]; }

// The pixels of colour col in r (of the framebuffer when no frame is given).
Pixels ColourIn(const Frame& f, int col, Rect r = SCREEN);
inline Pixels PixelsOf(int col, const Frame& f = Snapshot()) { return ColourIn(f, col, SCREEN); }
// The smallest rectangle holding them; {SCREEN_W, SCREEN_H, -1, -1} when none.
Rect Bounds(const Pixels& s);
// True when every pixel of r has colour col.
bool Uniform(const Frame& f, Rect r, int col);

Pixels Union(const Pixels& a, const Pixels& b);
Pixels Shifted(const Pixels& s, int dx, int dy);
bool AllIn(const Pixels& s, Rect r);
bool AnyIn(const Pixels& s, Rect r);

// Pixels that differ between two frames, and the frames compared in r with
// how many differ and where.
Pixels Changed(const Frame& a, const Frame& b);
::testing::AssertionResult SameFrame(const Frame& a, const Frame& b, Rect r = SCREEN);

void Fill(int col);  // the whole screen

// The pixels of colour col in r that draw puts on a cleared screen; the
// screen is left as it was.
Pixels Drawn(const std::function<void()>& draw, int col, Rect r = SCREEN);
// The pixels a text covers drawn alone (no effect) at (x, y) in the style's
// font, size and justification.
Pixels Glyphs(const char* text, TStyle ts, int x, int y);

// The default EGA/VGA colours, as snapshots carry them.
inline constexpr uint32_t EGA_RGB[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                         0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                         0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
// A PNG as RGB words; empty when it cannot be read.
std::vector<uint32_t> ReadRgb(const std::string& path, int* w = nullptr, int* h = nullptr);
// A 640x480 snapshot as colour numbers (255 for a colour of no number);
// empty when it cannot be read.
Frame ReadSnap(const std::string& path);
// Compares a snapshot with its committed reference pixel for pixel; on a
// mismatch the snapshot is kept as NAME.actual.png in keep_dir.
void ExpectSameAsReference(const std::string& actual, const std::string& reference, const std::string& keep_dir,
                           const std::string& name);

}  // namespace support
