// Each export of a developed month of 100 workers and 31 days as F3 makes
// it: the export helper started, the month handed over, the bytes written
// to disk (the calendars' folder replacing the last one's).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "hundred_workers.h"
#include "rota/core/generation.h"
#include "rota/core/state.h"
#include "rota/core/shown_month.h"
#include "rota/export/seam/export.h"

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
  rota_export::ExportJob job;
  job.format = static_cast<Format>(state.range(0));
  job.month = MonthShown();
  job.out = rota_export::ExportName(job.format, MesCor, AnnCor);
  job.force = true;
  for (auto _ : state)
    if (const Status done = rota_export::Export(job); !done) state.SkipWithError(done.why().c_str());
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
