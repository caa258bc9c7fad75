// The main window drawn whole: a developed 31-day month with 17 rows on
// the screen, next to the floor of one full-frame bar.
#include <benchmark/benchmark.h>

#include <cstring>

#include "GOBJ/styles.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "rota/app/screen.h"
#include "rota/core/state.h"

namespace {

void DevelopedMay() {
  NT = 30;
  for (int r = 0; r < NT; ++r) {
    std::strcpy(L[r].nom, "Lavoratore");
    for (int j = 0; j < MAXGIO; ++j) L[r].tur[j] = "ABCDL \xB0"[(r + j) % 7];
    L[r].tur[MAXGIO] = '\0';
  }
  turA = 'A', turB = 'B', turC = 'C', turD = 'D', turL = 'L';
  MesCor = 5;
  AnnCor = 2024;
  SVI = 1;
  ini = 0;
  pe = 0;
}

void BM_DisFin(benchmark::State& state) {
  platform::headless::install();
  platform::reset_surface();
  DevelopedMay();
  for (auto _ : state) DisFin();
  state.counters["rows"] = NV;
}
BENCHMARK(BM_DisFin)->Unit(benchmark::kMicrosecond);

void BM_FullFrameBar(benchmark::State& state) {
  platform::reset_surface();
  int col = 0;
  for (auto _ : state) {
    setfillstyle(SOLID_FILL, col = (col + 1) & 15);
    bar(0, 0, SCREEN_W - 1, SCREEN_H - 1);
  }
}
BENCHMARK(BM_FullFrameBar)->Unit(benchmark::kMicrosecond);

}  // namespace
