#include "platform/present/viewport.h"

#include <algorithm>

#include "platform/graphics.h"

namespace platform::present {
namespace {

// Room left on the desktop for the window's frame (each side) and for its
// title bar and frame (top and bottom).
constexpr int kFrameSides = 16;
constexpr int kFrameTopBottom = 52;

// The source pixel at the middle of window offset d, of `size` window
// pixels across n source pixels; floor division, so offsets before the
// picture clamp to 0.
int source_at(int d, int n, int size) {
  long long p = (2LL * d + 1) * n, q = 2LL * size;
  long long s = p >= 0 ? p / q : -((-p + q - 1) / q);
  return static_cast<int>(std::clamp<long long>(s, 0, n - 1));
}

}  // namespace

Viewport fit(int w, int h) {
  w = std::max(1, w);
  h = std::max(1, h);
  int vw = w, vh = h;
  if (static_cast<long long>(w) * SCREEN_H <= static_cast<long long>(h) * SCREEN_W) {
    vh = std::clamp(static_cast<int>((2LL * w * SCREEN_H + SCREEN_W) / (2 * SCREEN_W)), 1, h);
  } else {
    vw = std::clamp(static_cast<int>((2LL * h * SCREEN_W + SCREEN_H) / (2 * SCREEN_H)), 1, w);
  }
  return {(w - vw) / 2, (h - vh) / 2, vw, vh};
}

bool whole_factor(const Viewport& v) {
  return v.w % SCREEN_W == 0 && v.h % SCREEN_H == 0 && v.w / SCREEN_W == v.h / SCREEN_H;
}

void opening_size(int w, int h, int* window_w, int* window_h) {
  const int aw = w - kFrameSides, ah = h - kFrameTopBottom;
  // Rounded down, so the picture fills the window without bars.
  int ww = static_cast<int>(static_cast<long long>(ah) * SCREEN_W / SCREEN_H), wh = ah;
  if (ww > aw) {
    ww = aw;
    wh = static_cast<int>(static_cast<long long>(aw) * SCREEN_H / SCREEN_W);
  }
  *window_w = std::max(ww, SCREEN_W);
  *window_h = std::max(wh, SCREEN_H);
}

void to_screen(const Viewport& v, int wx, int wy, int* x, int* y) {
  *x = source_at(wx - v.x, SCREEN_W, v.w);
  *y = source_at(wy - v.y, SCREEN_H, v.h);
}

void to_window(const Viewport& v, int x, int y, int* wx, int* wy) {
  *wx = v.x + static_cast<int>((2LL * x + 1) * v.w / (2 * SCREEN_W));
  *wy = v.y + static_cast<int>((2LL * y + 1) * v.h / (2 * SCREEN_H));
}

}  // namespace platform::present
