#include "platform/present/scaler.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/graphics.h"

namespace platform::present {
namespace {

// The first window offset (of `size` across n screen pixels) whose pixel
// maps to screen pixel s or later: the pixel at offset d shows d * n / size.
int first_at(int s, int n, int size) { return static_cast<int>((static_cast<long long>(s) * size + n - 1) / n); }

}  // namespace

Rect scale_into(const uint32_t* frame, Rect r, const Viewport& v, uint32_t* window, int pitch, uint32_t alpha) {
  const int dx0 = first_at(r.x, SCREEN_W, v.w), dx1 = first_at(r.x + r.w, SCREEN_W, v.w);
  const int dy0 = first_at(r.y, SCREEN_H, v.h), dy1 = first_at(r.y + r.h, SCREEN_H, v.h);
  if (dx1 <= dx0 || dy1 <= dy0) return {0, 0, 0, 0};
  std::vector<int> column(static_cast<size_t>(dx1 - dx0));
  for (int dx = dx0; dx < dx1; ++dx) column[dx - dx0] = static_cast<int>(static_cast<long long>(dx) * SCREEN_W / v.w);
  int last_source = -1;
  uint32_t* last_row = nullptr;
  for (int dy = dy0; dy < dy1; ++dy) {
    const int sy = static_cast<int>(static_cast<long long>(dy) * SCREEN_H / v.h);
    uint32_t* out = window + static_cast<long long>(v.y + dy) * pitch + v.x + dx0;
    if (sy == last_source) {
      // The rows of one screen row are alike: copy the one just drawn.
      std::memcpy(out, last_row, column.size() * sizeof *out);
    } else {
      const uint32_t* in = frame + sy * SCREEN_W;
      for (size_t i = 0; i < column.size(); ++i) out[i] = in[column[i]] | alpha;
      last_source = sy;
      last_row = out;
    }
  }
  return {v.x + dx0, v.y + dy0, dx1 - dx0, dy1 - dy0};
}

}  // namespace platform::present
