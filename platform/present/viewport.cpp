#include "platform/present/viewport.h"

#include <algorithm>

#include "platform/graphics.h"

namespace platform::present {

int whole_scale(int w, int h) { return std::max(1, std::min(w / SCREEN_W, h / SCREEN_H)); }

Viewport fit(int w, int h) {
  int vw = SCREEN_W, vh = SCREEN_H;
  if (w >= SCREEN_W && h >= SCREEN_H) {
    int s = whole_scale(w, h);
    vw *= s;
    vh *= s;
  } else if (w * SCREEN_H < h * SCREEN_W) {
    vw = std::max(1, w);
    vh = std::max(1, w * SCREEN_H / SCREEN_W);
  } else {
    vh = std::max(1, h);
    vw = std::max(1, h * SCREEN_W / SCREEN_H);
  }
  return {(w - vw) / 2, (h - vh) / 2, vw, vh};
}

void to_screen(const Viewport& v, int wx, int wy, int* x, int* y) {
  // Floor division, so points left of or above the frame clamp to 0.
  auto scale = [](int d, int n, int size) {
    long long p = static_cast<long long>(d) * n;
    long long q = p >= 0 ? p / size : -((-p + size - 1) / size);
    return static_cast<int>(std::clamp<long long>(q, 0, n - 1));
  };
  *x = scale(wx - v.x, SCREEN_W, v.w);
  *y = scale(wy - v.y, SCREEN_H, v.h);
}

void to_window(const Viewport& v, int x, int y, int* wx, int* wy) {
  *wx = v.x + static_cast<int>((2LL * x + 1) * v.w / (2 * SCREEN_W));
  *wy = v.y + static_cast<int>((2LL * y + 1) * v.h / (2 * SCREEN_H));
}

}  // namespace platform::present
