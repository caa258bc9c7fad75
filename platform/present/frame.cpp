/*
 * Builds the frame to show and finds where it differs from the one on screen. compose refreshes
 * the converted picture if needed, copies it, draws the cursor over the copy and compares that
 * with the shown frame. mark_shown then swaps the two buffers, so until it is called the next
 * compose still compares with the older frame.
 */
#include "platform/present/frame.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/graphics.h"

namespace platform::present {

int changed_bands(const uint32_t* prev, const uint32_t* next, Rect* out, int max) {
  int n = 0, x0 = 0, x1 = 0, y0 = 0, last = -1;
  auto close_band = [&] {
    if (last >= 0) out[n++] = {x0, y0, x1 - x0, last + 1 - y0};
  };
  for (int y = 0; y < SCREEN_H; ++y) {
    const uint32_t* a = prev + y * SCREEN_W;
    const uint32_t* b = next + y * SCREEN_W;
    if (std::memcmp(a, b, SCREEN_W * sizeof *a) == 0) continue;
    // The row is known to differ, so both scans stop at a changed pixel without a bounds check.
    int l = 0, r = SCREEN_W;
    while (a[l] == b[l]) ++l;
    while (a[r - 1] == b[r - 1]) --r;
    // Rows 10 and 19 have eight unchanged rows between them and split; 10 and 18 stay together.
    // The last slot is never closed early, as it takes the rest.
    if (last >= 0 && (y - last > kBandGap && n < max - 1)) {
      close_band();
      last = -1;
    }
    if (last < 0) {
      x0 = l;
      x1 = r;
      y0 = y;
    } else {
      x0 = std::min(x0, l);
      x1 = std::max(x1, r);
    }
    last = y;
  }
  close_band();
  return n;
}

Rect changed_rect(const uint32_t* prev, const uint32_t* next) {
  Rect r;
  return changed_bands(prev, next, &r, 1) ? r : Rect{0, 0, 0, 0};
}

void compose_cursor(uint32_t* frame, const CursorImage& c) {
  for (int r = 0; r < 16; ++r) {
    int y = c.y - c.hot_y + r;
    if (y < 0 || y >= SCREEN_H) continue;
    for (int col = 0; col < 16; ++col) {
      int x = c.x - c.hot_x + col;
      if (x < 0 || x >= SCREEN_W) continue;
      uint16_t bit = static_cast<uint16_t>(0x8000u >> col);
      uint32_t& p = frame[y * SCREEN_W + x];
      // Per pixel, screen and cursor bits 1,0 keep the frame, 0,0 give black, 0,1 white and 1,1
      // the inverse.
      if (!(c.screen_mask[r] & bit)) p = 0;
      if (c.cursor_mask[r] & bit) p ^= 0xFFFFFF;
    }
  }
}

void Frame::Free::operator()(uint32_t* p) const { std::free(p); }

Frame::Pixels Frame::Blank() {
  auto* p = static_cast<uint32_t*>(std::calloc(SCREEN_W * SCREEN_H, sizeof(uint32_t)));
  if (!p) throw std::bad_alloc();
  return Pixels(p);
}

Frame::Frame() : frame_(Blank()), shown_(Blank()), next_(Blank()) {}

int Frame::compose(Rect* bands, int max) {
  // The first compose converts even if nothing was drawn, since frame_ is still blank.
  drew_ = frame_dirty() || !converted_;
  if (drew_) {
    framebuffer_rgb(frame_.get());
    converted_ = true;
  }
  std::memcpy(next_.get(), frame_.get(), SCREEN_W * SCREEN_H * sizeof(uint32_t));
  CursorImage c = cursor();
  if (c.visible) compose_cursor(next_.get(), c);
  if (!any_shown_) {
    // Against the black of a window that has shown nothing: all of it.
    if (max < 1) return 0;
    bands[0] = {0, 0, SCREEN_W, SCREEN_H};
    return 1;
  }
  return changed_bands(shown_.get(), next_.get(), bands, max);
}

}  // namespace platform::present
