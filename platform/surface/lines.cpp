// Lines, rectangles and bars.
//
// Thickness: a line of thickness t is the one-pixel Bresenham line plus its
// neighbours across it, t pixels in all: for a line closer to horizontal the
// rows y-(t-1)/2 .. y+t/2 of each point, for a steeper one the same columns.
// So thickness 2 adds the row below (or the column to the right), and 3 is
// centred. A rectangle of thickness t is t nested one-pixel rings going
// inwards, so it never paints outside its corners: at thickness 2 the
// rectangle (l, t)-(r, b) is its outline plus the ring (l+1, t+1)-(r-1, b-1).
#include <algorithm>
#include <cstdlib>

#include "platform/surface/bresenham.h"
#include "platform/surface/surface.h"

using platform::surface::g;
namespace s = platform::surface;

void setlinestyle(int linestyle, unsigned upattern, int thickness) {
  (void)linestyle;  // only solid lines are drawn
  (void)upattern;
  if (thickness < 1 || thickness > 3) {
    g.result = grError;
    return;
  }
  g.thickness = thickness;
}

void setfillstyle(int pattern, int color) {
  g.fill_pattern = pattern;
  g.fill_color = static_cast<uint8_t>(color & 0x0F);
}

void line(int x1, int y1, int x2, int y2) {
  g.dirty = true;
  // Always drawn from the same end, so a line drawn again backwards (to
  // erase it) covers exactly the same pixels.
  if (x1 > x2 || (x1 == x2 && y1 > y2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const uint8_t c = g.color;
  const int lo = -(g.thickness - 1) / 2, hi = g.thickness / 2;
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  if (dy == 0) {
    for (int k = lo; k <= hi; ++k) s::hspan(x1, x2, y1 + k, c);
    return;
  }
  if (dx == 0) {
    for (int k = lo; k <= hi; ++k) s::vspan(x1 + k, y1, y2, c);
    return;
  }
  const bool shallow = dx >= dy;
  s::bresenham(x1, y1, x2, y2, [&](int x, int y) {
    for (int k = lo; k <= hi; ++k) shallow ? s::plot(x, y + k, c) : s::plot(x + k, y, c);
  });
}

void rectangle(int left, int top, int right, int bottom) {
  g.dirty = true;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  for (int i = 0; i < g.thickness && left <= right && top <= bottom; ++i, ++left, ++top, --right, --bottom) {
    s::hspan(left, right, top, g.color);
    s::hspan(left, right, bottom, g.color);
    s::vspan(left, top, bottom, g.color);
    s::vspan(right, top, bottom, g.color);
  }
}

void bar(int left, int top, int right, int bottom) {
  g.dirty = true;
  s::fill(left, top, right, bottom, g.fill_pattern == EMPTY_FILL ? 0 : g.fill_color);
}
