// The window's own work for a frame at scale 2, without the display: the
// frame through the palette, what changed, and the scaled copy of it.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/graphics.h"
#include "platform/present/frame.h"
#include "platform/present/scaler.h"

namespace {

using platform::present::Rect;

constexpr int kW = 2 * SCREEN_W, kH = 2 * SCREEN_H;

void BM_PaletteFrame(benchmark::State& state) {
  std::vector<uint32_t> rgb(SCREEN_W * SCREEN_H);
  for (auto _ : state) {
    platform::framebuffer_rgb(rgb.data());
    benchmark::DoNotOptimize(rgb.data());
  }
}
BENCHMARK(BM_PaletteFrame)->Unit(benchmark::kMicrosecond);

void BM_ChangedRect(benchmark::State& state) {
  std::vector<uint32_t> a(SCREEN_W * SCREEN_H, 1), b = a;
  b[0] = 2;
  b.back() = 2;
  for (auto _ : state) benchmark::DoNotOptimize(platform::present::changed_rect(a.data(), b.data()));
}
BENCHMARK(BM_ChangedRect)->Unit(benchmark::kMicrosecond);

void BM_ScaleWholeFrame(benchmark::State& state) {
  std::vector<uint32_t> frame(SCREEN_W * SCREEN_H, 0xAA), window(static_cast<size_t>(kW) * kH);
  platform::present::Viewport v = platform::present::fit(kW, kH);
  for (auto _ : state) {
    Rect r = platform::present::scale_into(frame.data(), {0, 0, SCREEN_W, SCREEN_H}, v, window.data(), kW, 0);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(window.data());
  }
}
BENCHMARK(BM_ScaleWholeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
