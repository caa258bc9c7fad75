// Rasterising the fonts into glyph sets, once per font and size.
//
// The stroked font at size n: the cell is 2n pixels high, from the top of the
// capitals (unit -12) to the bottom of the descenders (unit 16), so a unit is
// about (2n-1)/28 pixel downwards and n/14 pixel across. Size 4 (capitals 6
// pixels high, a letter advancing 5 or 6) is drawn from hand-made pictures
// (small_glyphs.cpp); the larger sizes are rasterised from the strokes, with
// the font's heights and a glyph's stems fitted to whole rows and columns. A
// glyph reaching well above or below the band (brackets, accented capitals)
// is squeezed into it. Each glyph advances its own width rounded to whole
// pixels and keeps its ink inside its cell, so textwidth is the sum of the
// advances and nothing is drawn outside the measured box.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "platform/surface/font_data.h"
#include "platform/surface/glyphs.h"
#include "platform/surface/small_glyphs.h"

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

// Rounds halves up, the same way on both sides of zero.
int nearest(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// The font's heights (capital and ascender tops, the small letters' top, the
// baseline, the descenders' bottom) fall on whole rows at every size, and
// heights between them are spread linearly; so every capital has the same
// top row, every small letter the same x-height, and a bowl's top and bottom
// strokes lie on rows instead of straddling two.
struct Rows {
  static constexpr int kUnits[4] = {-12, -5, 9, 16};
  double row[4];
  explicit Rows(int n) {
    const double uy = (2 * n - 1) / 28.0;
    for (int i = 0; i < 4; ++i) row[i] = nearest((kUnits[i] - kUnits[0]) * uy);
  }
  double at(double y) const {
    int i = y < kUnits[1] ? 0 : y < kUnits[2] ? 1 : 2;
    return row[i] + (y - kUnits[i]) * (row[i + 1] - row[i]) / (kUnits[i + 1] - kUnits[i]);
  }
};

// Columns: a glyph's vertical stems and its leftmost and rightmost ink fall
// on whole columns; x between them is spread linearly.
struct Columns {
  std::vector<std::pair<int, int>> snaps;  // font x, column
  double ux;
  int left;
  Columns(const int8_t (*pts)[2], int count, int left_, double ux_) : ux(ux_), left(left_) {
    using font_data::kPenUp;
    std::vector<int> xs;
    int lo = 127, hi = -127;
    for (int i = 0; i < count; ++i) {
      if (pts[i][0] == kPenUp) continue;
      lo = std::min<int>(lo, pts[i][0]);
      hi = std::max<int>(hi, pts[i][0]);
      if (i > 0 && pts[i - 1][0] == pts[i][0] && std::abs(pts[i - 1][1] - pts[i][1]) >= 3) xs.push_back(pts[i][0]);
    }
    if (lo > hi) return;
    xs.push_back(lo);
    xs.push_back(hi);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    for (int x : xs) snaps.push_back({x, nearest((x - left) * ux)});
  }
  double at(double x) const {
    if (snaps.empty()) return (x - left) * ux;
    if (x <= snaps.front().first) return snaps.front().second + (x - snaps.front().first) * ux;
    for (size_t i = 1; i < snaps.size(); ++i)
      if (x <= snaps[i].first) {
        const auto [x0, c0] = snaps[i - 1];
        const auto [x1, c1] = snaps[i];
        return c0 + (x - x0) * (c1 - c0) / double(x1 - x0);
      }
    return snaps.back().second + (x - snaps.back().first) * ux;
  }
};

// A pen stroke in pixel units (whole numbers are pixel centres), as the path
// of pixels it passes: along each segment one pixel per column, or per row
// where it is steeper, each the nearest to the segment.
class Path {
 public:
  void segment(double x1, double y1, double x2, double y2) {
    const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
    if (steep) std::swap(x1, y1), std::swap(x2, y2);
    const int from = nearest(x1), to = nearest(x2), step = from <= to ? 1 : -1;
    for (int a = from;; a += step) {
      const double t = x2 == x1 ? 0 : std::clamp((a - x1) / (x2 - x1), 0.0, 1.0);
      const int b = nearest(y1 + t * (y2 - y1));
      add(steep ? b : a, steep ? a : b);
      if (a == to) break;
    }
  }
  void add(int x, int y) {
    if (!pixels_.empty() && pixels_.back() == std::pair{x, y}) return;
    // Where the path turns a corner through a pixel that only joins its two
    // diagonal neighbours, that pixel is dropped: a curve stays one pixel
    // thin instead of stepping in little L's.
    if (pixels_.size() >= 2) {
      const auto [ax, ay] = pixels_[pixels_.size() - 2];
      if (std::abs(ax - x) == 1 && std::abs(ay - y) == 1) pixels_.pop_back();
    }
    pixels_.push_back({x, y});
  }
  void draw(Raster& r) const {
    for (auto [x, y] : pixels_) r.set(x, y);
  }

 private:
  std::vector<std::pair<int, int>> pixels_;
};

Raster from_picture(const SmallPicture& picture) {
  Raster r(picture.width + 1, kSmallHeight);
  for (int y = 0; y < kSmallHeight; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.rows[y] & (0x80 >> x)) r.set(x + 1, y);
  return r;
}

Raster from_strokes(const font_data::StrokeGlyph& sg, int n, const Rows& rows) {
  using font_data::kPenUp;
  constexpr int kTop = -12, kBottom = 16;
  const int8_t(*pts)[2] = font_data::kStrokePoints + sg.first;
  int lo = kTop, hi = kBottom;
  for (int i = 0; i < sg.count; ++i)
    if (pts[i][0] != kPenUp) lo = std::min<int>(lo, pts[i][1]), hi = std::max<int>(hi, pts[i][1]);
  if (lo >= kTop - 1) lo = kTop;  // the dots of i and j stand one unit high: clipped
  if (hi <= kBottom + 1) hi = kBottom;
  const double squeeze = double(kBottom - kTop) / (hi - lo), ux = n / 14.0;
  const Columns columns(pts, sg.count, sg.left, ux);
  auto px = [&](double x) { return columns.at(x); };
  auto py = [&](double y) { return rows.at(kTop + (y - lo) * squeeze); };
  Raster r(std::max(1, nearest((sg.right - sg.left) * ux)), 2 * n);
  for (int i = 0; i < sg.count;) {
    const int start = i;
    int x0 = 127, x1 = -127, y0 = 127, y1 = -127;
    for (; i < sg.count && pts[i][0] != kPenUp; ++i) {
      x0 = std::min<int>(x0, pts[i][0]), x1 = std::max<int>(x1, pts[i][0]);
      y0 = std::min<int>(y0, pts[i][1]), y1 = std::max<int>(y1, pts[i][1]);
    }
    if (x1 - x0 <= 2 && y1 - y0 <= 2) {
      // A dot (of i, j, the full stop, ...) is a ring two units across: as a
      // ring of pixels it would be a crooked blot; it is one pen width, one
      // pixel, at the ring's centre.
      r.set(nearest(px((x0 + x1) / 2.0)), nearest(py((y0 + y1) / 2.0)));
    } else {
      Path path;
      path.add(nearest(px(pts[start][0])), nearest(py(pts[start][1])));
      for (int k = start + 1; k < i; ++k)
        path.segment(px(pts[k - 1][0]), py(pts[k - 1][1]), px(pts[k][0]), py(pts[k][1]));
      path.draw(r);
    }
    while (i < sg.count && pts[i][0] == kPenUp) ++i;
  }
  return r;
}

std::unique_ptr<GlyphSet> build_stroked(int n) {
  using font_data::kStrokeGlyphs;
  auto set = std::make_unique<GlyphSet>();
  set->height = 2 * n;
  const Rows rows(n);
  for (int b = 1; b < 256; ++b) {
    SmallPicture picture;
    const Raster r = n == kSmallSize && small_picture(static_cast<uint8_t>(b), picture)
                         ? from_picture(picture)
                         : from_strokes(kStrokeGlyphs[b].present ? kStrokeGlyphs[b] : kStrokeGlyphs[int{' '}], n, rows);
    set->glyph[b].advance = r.w;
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
