// The framebuffer, the drawing state and the single-pixel operations.
#include "platform/surface/surface.h"

#include <algorithm>

namespace platform::surface {

// Keeps the shared state g and writes colour indices into its framebuffer, one byte a pixel, row
// after row. The span and fill helpers clip to the screen but leave g.dirty to their callers,
// while cleardevice and putpixel set it themselves; it stays set until clear_frame_dirty. A reset
// restores the drawing defaults and the palette, and marks the blanked frame as changed.
void State::reset() {
  std::memset(fb, 0, sizeof fb);
  std::memcpy(palette, getdefaultpalette()->colors, sizeof palette);
  color = WHITE;
  fill_pattern = SOLID_FILL;
  fill_color = WHITE;
  thickness = 1;
  font = DEFAULT_FONT;
  direction = HORIZ_DIR;
  size = 1;
  hjust = LEFT_TEXT;
  vjust = TOP_TEXT;
  platform::text_clip_off();
  result = grOk;
  dirty = true;
}

void hspan(int x1, int x2, int y, uint8_t c) {
  if (x1 > x2) std::swap(x1, x2);
  // As unsigned, a negative y becomes huge, so one comparison rejects both sides. Spans wholly off
  // screen must leave before the clamping: -5..-2 would become 0..-2, and its length of -1 a huge
  // memset size.
  if (static_cast<unsigned>(y) >= SCREEN_H || x2 < 0 || x1 >= SCREEN_W) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, SCREEN_W - 1);
  std::memset(g.fb + y * SCREEN_W + x1, c, static_cast<size_t>(x2 - x1 + 1));
}

void vspan(int x, int y1, int y2, uint8_t c) {
  if (y1 > y2) std::swap(y1, y2);
  if (static_cast<unsigned>(x) >= SCREEN_W || y2 < 0 || y1 >= SCREEN_H) return;
  y1 = std::max(y1, 0);
  y2 = std::min(y2, SCREEN_H - 1);
  for (uint8_t* p = g.fb + y1 * SCREEN_W + x; y1 <= y2; ++y1, p += SCREEN_W) *p = c;
}

void fill(int x1, int y1, int x2, int y2, uint8_t c) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, SCREEN_W - 1);
  y2 = std::min(y2, SCREEN_H - 1);
  // Clamping crosses the corners of a rectangle wholly off screen: columns -9..-3 become 0..-3,
  // which is caught here.
  if (x1 > x2 || y1 > y2) return;
  if (x1 == 0 && x2 == SCREEN_W - 1) {  // whole rows are one contiguous block
    std::memset(g.fb + y1 * SCREEN_W, c, static_cast<size_t>(y2 - y1 + 1) * SCREEN_W);
    return;
  }
  for (int y = y1; y <= y2; ++y) std::memset(g.fb + y * SCREEN_W + x1, c, static_cast<size_t>(x2 - x1 + 1));
}

}  // namespace platform::surface

using platform::surface::g;

namespace platform {

const uint8_t* framebuffer() { return g.fb; }

// Off-screen positions read as 0, so getimage can reach past the edges.
uint8_t pixel(int x, int y) { return surface::on_screen(x, y) ? g.fb[y * SCREEN_W + x] : 0; }

bool frame_dirty() { return g.dirty; }
void clear_frame_dirty() { g.dirty = false; }

void reset_surface() { g.reset(); }

}  // namespace platform

int getmaxx() { return SCREEN_W - 1; }
int getmaxy() { return SCREEN_H - 1; }

// Only the low four bits are kept (17 becomes 1), because framebuffer_rgb uses the stored bytes
// unchecked as indices into sixteen entries.
void setcolor(int color) { g.color = static_cast<uint8_t>(color & 0x0F); }
int getcolor() { return g.color; }

void cleardevice() {
  std::memset(g.fb, 0, sizeof g.fb);
  g.dirty = true;
}

void putpixel(int x, int y, int color) {
  platform::surface::plot(x, y, static_cast<uint8_t>(color & 0x0F));
  g.dirty = true;
}

unsigned getpixel(int x, int y) { return platform::pixel(x, y); }
