#include "platform/present/scaler.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/graphics.h"

namespace platform::present {
namespace {

// The loops below mix pixels byte by byte (b by w/256, rounded), plain
// enough for the compiler to do many bytes at once. The sum is at most
// 255 * 256 + 128: sixteen bits hold it.
inline uint8_t mix(uint8_t a, uint8_t b, uint16_t w) {
  return static_cast<uint8_t>(static_cast<uint16_t>(a * (256 - w) + b * w + 128) >> 8);
}

// Two rows of n pixels, one weight.
void blend_rows(const uint32_t* a, const uint32_t* b, uint16_t w, uint32_t* out, int n) {
  const auto* pa = reinterpret_cast<const uint8_t*>(a);
  const auto* pb = reinterpret_cast<const uint8_t*>(b);
  auto* po = reinterpret_cast<uint8_t*>(out);
  for (int i = 0; i < 4 * n; ++i) po[i] = mix(pa[i], pb[i], w);
}

// Two rows of n pixels, a weight for each byte.
void blend_each(const uint32_t* a, const uint32_t* b, const uint16_t* w, uint32_t* out, int n) {
  const auto* pa = reinterpret_cast<const uint8_t*>(a);
  const auto* pb = reinterpret_cast<const uint8_t*>(b);
  auto* po = reinterpret_cast<uint8_t*>(out);
  for (int i = 0; i < 4 * n; ++i) po[i] = mix(pa[i], pb[i], w[i]);
}

}  // namespace

void Scaler::Axis::set(int n, int size) {
  from.resize(static_cast<size_t>(size));
  weight.assign(static_cast<size_t>(size), 0);
  blends = false;
  for (int d = 0; d < size; ++d) {
    if (size < n) {  // smaller: the pixel under the middle
      from[d] = static_cast<int>((2LL * d + 1) * n / (2LL * size));
      continue;
    }
    // Window pixel d covers source [d * n, (d + 1) * n) / size.
    const long long a = static_cast<long long>(d) * n, b = a + n;
    int s = static_cast<int>(a / size);
    const long long edge = static_cast<long long>(s + 1) * size;
    int w = 0;
    if (b > edge) w = static_cast<int>((512 * (b - edge) + n) / (2LL * n));
    if (w >= 256) {
      ++s;
      w = 0;
    }
    from[d] = s;
    weight[d] = static_cast<uint16_t>(w);
    blends = blends || w != 0;
  }
  byte_weight.resize(4 * static_cast<size_t>(size));
  for (size_t i = 0; i < byte_weight.size(); ++i) byte_weight[i] = weight[i / 4];
}

void Scaler::Axis::span(int s0, int s1, int* d0, int* d1) const {
  // A window pixel shows source s when it starts there or blends it in;
  // both tests only ever turn true along the axis.
  const size_t n = from.size();
  auto first = [&](auto pred) {
    size_t lo = 0, hi = n;
    while (lo < hi) {
      size_t mid = (lo + hi) / 2;
      if (pred(mid)) hi = mid; else lo = mid + 1;
    }
    return lo;
  };
  *d0 = static_cast<int>(first([&](size_t d) { return from[d] + (weight[d] != 0 ? 1 : 0) >= s0; }));
  *d1 = static_cast<int>(first([&](size_t d) { return from[d] >= s1; }));
}

void Scaler::set(int sw, int sh, const Viewport& v) {
  if (sw == sw_ && sh == sh_ && v.x == v_.x && v.y == v_.y && v.w == v_.w && v.h == v_.h) return;
  sw_ = sw;
  sh_ = sh;
  v_ = v;
  x_.set(sw, v.w);
  y_.set(sh, v.h);
  for (auto& r : rows_) r.resize(static_cast<size_t>(v.w));
  starts_.resize(static_cast<size_t>(v.w) + 1);
}

void Scaler::set(const Viewport& v) { set(SCREEN_W, SCREEN_H, v); }

void Scaler::scale_row(const uint32_t* source, int sy, int d0, int d1, uint32_t alpha, uint32_t* out) {
  const uint32_t* in = source + static_cast<long long>(sy) * sw_;
  const int* from = x_.from.data();
  if (!x_.blends) {
    for (int d = d0; d < d1; ++d) *out++ = in[from[d]] | alpha;
    return;
  }
  // A window pixel that a block edge runs through starts in one source
  // pixel and its right neighbour starts in the next: so each pixel's
  // colour is its own source pixel's mixed with the one its right
  // neighbour starts in (and pure pixels take none of that).
  const int end = std::min(d1 + 1, static_cast<int>(x_.from.size()));
  uint32_t* starts = starts_.data();
  for (int d = d0; d < end; ++d) *starts++ = in[from[d]] | alpha;
  if (end == d1) *starts = starts[-1];
  blend_each(starts_.data(), starts_.data() + 1, x_.byte_weight.data() + 4 * d0, out, d1 - d0);
}

Rect Scaler::draw(const uint32_t* source, Rect r, uint32_t* window, int pitch, uint32_t alpha) {
  int dx0, dx1, dy0, dy1;
  x_.span(r.x, r.x + r.w, &dx0, &dx1);
  y_.span(r.y, r.y + r.h, &dy0, &dy1);
  if (dx1 <= dx0 || dy1 <= dy0) return {0, 0, 0, 0};
  const int n = dx1 - dx0;
  // rows_[0] holds source row held[0] scaled, rows_[1] the one below it.
  int held[2] = {-1, -1};
  auto row = [&](int sy, int slot) -> const uint32_t* {
    if (held[slot] != sy) {
      if (held[1 - slot] == sy) {
        std::swap(rows_[0], rows_[1]);
        std::swap(held[0], held[1]);
      } else {
        scale_row(source, sy, dx0, dx1, alpha, rows_[slot].data());
        held[slot] = sy;
      }
    }
    return rows_[slot].data();
  };
  for (int dy = dy0; dy < dy1; ++dy) {
    uint32_t* out = window + static_cast<long long>(v_.y + dy) * pitch + v_.x + dx0;
    const int sy = y_.from[dy];
    const uint32_t w = y_.weight[dy];
    const uint32_t* upper = row(sy, 0);
    if (w == 0) {
      std::memcpy(out, upper, static_cast<size_t>(n) * sizeof *out);
    } else {
      blend_rows(upper, row(sy + 1, 1), w, out, n);
    }
  }
  return {v_.x + dx0, v_.y + dy0, n, dy1 - dy0};
}

}  // namespace platform::present
