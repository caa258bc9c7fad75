// Rasterising the fonts into glyph sets, once per font and size.
//
// The stroked font at size n: the cell is 2n pixels high, from the top of the
// capitals (unit -12) to the bottom of the descenders (unit 16), so a unit is
// (2n-1)/28 pixel downwards and n/14 pixel across; at size 4 capitals are 6
// pixels high and a letter advances 5 or 6. A glyph reaching well above or
// below that band (brackets, accented capitals) is squeezed into it. Each glyph
// advances its own width rounded to whole pixels and keeps its ink inside
// its cell, so textwidth is the sum of the advances and nothing is drawn
// outside the measured box.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "platform/surface/bresenham.h"
#include "platform/surface/font_data.h"
#include "platform/surface/glyphs.h"

namespace platform::surface {
namespace {

constexpr int kMaxSize = 10;

struct Raster {
  int w, h;
  std::vector<uint8_t> on;
  Raster(int w_, int h_) : w(w_), h(h_), on(static_cast<size_t>(w_ * h_), 0) {}
  void set(int x, int y) {
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    on[static_cast<size_t>(y * w + x)] = 1;
  }
  void line(int x1, int y1, int x2, int y2) {
    bresenham(x1, y1, x2, y2, [this](int x, int y) { set(x, y); });
  }
  void append_to(GlyphSet& set, Glyph& glyph) const {
    glyph.first = static_cast<uint32_t>(set.pixels.size() / 2);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (on[static_cast<size_t>(y * w + x)]) {
          set.pixels.push_back(static_cast<uint8_t>(x));
          set.pixels.push_back(static_cast<uint8_t>(y));
        }
    glyph.count = static_cast<uint32_t>(set.pixels.size() / 2) - glyph.first;
  }
};

std::unique_ptr<GlyphSet> build_bitmap(int n) {
  auto set = std::make_unique<GlyphSet>();
  set->height = 8 * n;
  for (int b = 1; b < 256; ++b) {
    const uint8_t* rows = bitmap_rows(static_cast<uint8_t>(b));
    Raster r(8 * n, 8 * n);
    for (int y = 0; y < 8 * n; ++y)
      for (int x = 0; x < 8 * n; ++x)
        if (rows[y / n] & (0x80 >> (x / n))) r.set(x, y);
    set->glyph[b].advance = 8 * n;
    r.append_to(*set, set->glyph[b]);
  }
  return set;
}

std::unique_ptr<GlyphSet> build_stroked(int n) {
  using font_data::kPenUp;
  using font_data::kStrokeGlyphs;
  using font_data::kStrokePoints;
  constexpr int kTop = -12, kBottom = 16;
  auto set = std::make_unique<GlyphSet>();
  set->height = 2 * n;
  const double ux = n / 14.0, uy = (2 * n - 1) / 28.0;
  for (int b = 1; b < 256; ++b) {
    const font_data::StrokeGlyph& sg = kStrokeGlyphs[b].present ? kStrokeGlyphs[b] : kStrokeGlyphs[' '];
    const int8_t(*pts)[2] = kStrokePoints + sg.first;
    int lo = kTop, hi = kBottom;
    for (int i = 0; i < sg.count; ++i)
      if (pts[i][0] != kPenUp) lo = std::min<int>(lo, pts[i][1]), hi = std::max<int>(hi, pts[i][1]);
    if (lo >= kTop - 1) lo = kTop;  // the dots of i and j stand one unit high: clipped
    if (hi <= kBottom + 1) hi = kBottom;
    const double squeeze = double(kBottom - kTop) / (hi - lo);
    const int advance = std::max(1, static_cast<int>(std::lround((sg.right - sg.left) * ux)));
    Raster r(advance, set->height);
    auto px = [&](int i) { return static_cast<int>(std::lround((pts[i][0] - sg.left) * ux)); };
    auto py = [&](int i) { return static_cast<int>(std::lround((pts[i][1] - lo) * squeeze * uy)); };
    for (int i = 0; i < sg.count; ++i) {
      if (pts[i][0] == kPenUp) continue;
      const bool joined = i > 0 && pts[i - 1][0] != kPenUp;
      const bool alone = !joined && (i + 1 == sg.count || pts[i + 1][0] == kPenUp);
      if (joined) r.line(px(i - 1), py(i - 1), px(i), py(i));
      else if (alone) r.set(px(i), py(i));
    }
    set->glyph[b].advance = advance;
    r.append_to(*set, set->glyph[b]);
  }
  return set;
}

}  // namespace

const GlyphSet& glyph_set(int font, int size) {
  static std::array<std::unique_ptr<GlyphSet>, kMaxSize> bitmap, stroked;
  const int n = std::clamp(size, 1, kMaxSize);
  auto& slot = font == 0 ? bitmap[n - 1] : stroked[n - 1];
  if (!slot) slot = font == 0 ? build_bitmap(n) : build_stroked(n);
  return *slot;
}

}  // namespace platform::surface
