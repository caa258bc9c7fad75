// Each export of a developed month of 100 workers and 31 days, written to
// disk as F3 writes it (the calendars' folder replacing the last one's).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "hundred_workers.h"
#include "rota/core/generation.h"
#include "rota/core/state.h"
#include "rota/export/export.h"

namespace {

using rota_export::Format;

// December 2026 (31 days) developed, with hours in three descriptions.
class Folder : HundredWorkers {
 public:
  Folder() {
    const char* desc[5] = {"Orario  8:00-14:00", "Orario 14:00-22:00", "Notte 22-6", "Turno prolungato",
                           "Giorno Libero"};
    for (int s = 0; s < 5; ++s) std::snprintf(DESC[s], sizeof DESC[s], "%s", desc[s]);
    MesCor = 12, AnnCor = 2026;
    Sviluppa(0);
  }
};

void BM_Export(benchmark::State& state) {
  static Folder folder;
  const Format f = static_cast<Format>(state.range(0));
  const std::string name = rota_export::ExportName(f);
  for (auto _ : state)
    if (!rota_export::Export(f, name)) state.SkipWithError("the export failed");
}
BENCHMARK(BM_Export)
    ->ArgName("format")
    ->Arg(static_cast<int>(Format::Pdf))
    ->Arg(static_cast<int>(Format::Xlsx))
    ->Arg(static_cast<int>(Format::Csv))
    ->Arg(static_cast<int>(Format::Ics))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->DisplayAggregatesOnly(true);

}  // namespace
