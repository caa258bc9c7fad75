// One month developed with the full list of 100 workers, continuing the
// previous month's file in the working folder, in both modes.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "hundred_workers.h"
#include "rota/core/month_file.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"

namespace {

// A working folder holding Dic2023.ORS, developed from the same figures.
class Folder : HundredWorkers {
 public:
  Folder() { AfterDecember2023(); }
};

void BM_Sviluppa(benchmark::State& state) {
  static Folder folder;
  const int cond = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Sviluppa(cond);
    benchmark::DoNotOptimize(L[0].tur[0]);
  }
}
BENCHMARK(BM_Sviluppa)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
