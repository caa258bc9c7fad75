// The window's own work for a frame, without the display: the frame through
// the palette, what changed, and the scaled copy of it.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/graphics.h"
#include "platform/present/frame.h"
#include "platform/present/scaler.h"

namespace {

using platform::present::Rect;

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

// The whole frame scaled into a window of the size given: 1130x848 and
// 1440x1080 fractional (sharp, with blends at block edges), 2560x1920 at
// a whole factor.
void BM_ScaleWholeFrame(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  std::vector<uint32_t> frame(SCREEN_W * SCREEN_H), window(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = platform::palette_rgb(static_cast<int>(i * 7 / 5 % 16));
  platform::present::Scaler scaler;
  scaler.set(platform::present::fit(w, h));
  for (auto _ : state) {
    Rect r = scaler.draw(frame.data(), {0, 0, SCREEN_W, SCREEN_H}, window.data(), w, 0);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(window.data());
  }
}
BENCHMARK(BM_ScaleWholeFrame)->Args({1280, 960})->Args({1130, 848})->Args({1440, 1080})->Args({2560, 1920})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
