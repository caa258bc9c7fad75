// Saved images: a 4-byte header (width and height, 16 bits each, low byte
// first) and then the rows, two pixels a byte, the left one in the high
// nibble, each row padded to a whole byte. The largest window of the
// program (374 x 243) takes 45445 bytes.
#include <algorithm>

#include "platform/surface/surface.h"

using platform::surface::g;

namespace {

int row_bytes(int w) { return (w + 1) / 2; }

void normalise(int& left, int& top, int& right, int& bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
}

uint8_t apply(int op, uint8_t dst, uint8_t src) {
  switch (op) {
    case XOR_PUT: return dst ^ src;
    case OR_PUT: return dst | src;
    case AND_PUT: return dst & src;
    case NOT_PUT: return ~src & 0x0F;
    default: return src;
  }
}

}  // namespace

unsigned imagesize(int left, int top, int right, int bottom) {
  normalise(left, top, right, bottom);
  return 4 + static_cast<unsigned>(row_bytes(right - left + 1) * (bottom - top + 1));
}

void getimage(int left, int top, int right, int bottom, void* bitmap) {
  if (!bitmap) return;
  normalise(left, top, right, bottom);
  const int w = right - left + 1, h = bottom - top + 1;
  auto* out = static_cast<uint8_t*>(bitmap);
  out[0] = static_cast<uint8_t>(w), out[1] = static_cast<uint8_t>(w >> 8);
  out[2] = static_cast<uint8_t>(h), out[3] = static_cast<uint8_t>(h >> 8);
  uint8_t* row = out + 4;
  for (int y = top; y <= bottom; ++y, row += row_bytes(w)) {
    std::fill(row, row + row_bytes(w), 0);
    for (int i = 0; i < w; ++i) row[i / 2] |= platform::pixel(left + i, y) << (i % 2 ? 0 : 4);
  }
}

void putimage(int left, int top, const void* bitmap, int op) {
  if (!bitmap) return;
  g.dirty = true;
  const auto* in = static_cast<const uint8_t*>(bitmap);
  const int w = in[0] | in[1] << 8, h = in[2] | in[3] << 8;
  const uint8_t* row = in + 4;
  const int x0 = std::max(left, 0), x1 = std::min(left + w, SCREEN_W);
  for (int j = 0; j < h; ++j, row += row_bytes(w)) {
    const int y = top + j;
    if (y < 0 || y >= SCREEN_H) continue;
    uint8_t* dst = g.fb + y * SCREEN_W;
    for (int x = x0; x < x1; ++x) {
      const int i = x - left;
      const uint8_t src = (row[i / 2] >> (i % 2 ? 0 : 4)) & 0x0F;
      dst[x] = op == COPY_PUT ? src : apply(op, dst[x], src);
    }
  }
}
