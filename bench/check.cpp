// The check of a developed month of 100 workers with every rule: the month
// before it for runs, rests and the week that starts in it, an absences
// book of kinds and requests, and descriptions that give hours.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hundred_workers.h"
#include "rota/core/check.h"
#include "rota/core/generation.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"

namespace {

struct Months : HundredWorkers {
  Month before, month;
  AbsenceBook book;

  Months() {
    const char* const desc[NSHIFT] = {"Mattina 6-14", "Pomeriggio 14-22", "Notte 22-6", "Giornata 8:00-19:00"};
    for (int s = 0; s < NSHIFT; ++s) std::strcpy(DESC[s], desc[s]);
    MesCor = 12, AnnCor = 2026;
    Sviluppa(0);
    before = MonthShown();
    MesCor = 1, AnnCor = 2027;
    Sviluppa(0);
    month = MonthShown();
    // One worker in ten away for a week, one request each.
    std::FILE* f = std::fopen(ABSENCE_FILE, "wb");
    if (!f) std::abort();
    for (int r = 0; r < MAXLAV; r += 10) {
      std::fprintf(f, "Lavoratore %d;11/01/2027;15/01/2027;F\r\n", r + 1);
      std::fprintf(f, "Lavoratore %d;20/01/2027;;R\r\n", r + 2);
      for (int d = 11; d <= 15; ++d) month.row[r].tur[d - 1] = 'F';
    }
    std::fclose(f);
    Result<AbsenceBook> b = AbsenceBook::Read(ABSENCE_FILE);
    if (!b) std::abort();
    book = *b;
  }
};

void BM_CheckMonth(benchmark::State& state) {
  static Months m;
  for (auto _ : state) {
    const RotaCheck k = CheckMonth(m.month, &m.before, &m.book);
    benchmark::DoNotOptimize(k.findings.data());
  }
}
BENCHMARK(BM_CheckMonth)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
