// The absences: a month of 100 workers with a tenth of their working days
// away, developed in both modes continuing the previous month's file, the
// same month covered for a day of sickness each, and the reading of an
// absences file of 1,000 lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "hundred_workers.h"
#include "rota/core/cover.h"
#include "rota/core/generation.h"
#include "rota/core/month_file.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"

namespace {

// January 2024 in a working folder beside Dic2023.ORS, with Assenze.txt
// holding one line a day away: each worker away on every tenth working day
// (Monday to Saturday), starting from a day of their own.
class AwayFolder : HundredWorkers {
 public:
  AwayFolder() {
    AfterDecember2023();
    std::string text = "# a tenth away\r\n";
    for (int r = 0; r < MAXLAV; ++r) {
      int working = 0;
      for (int d = 1; d <= 31; ++d) {
        const date day{2024, static_cast<unsigned char>(d), 1};
        if (KindOfDay(day) == DayKind::Holiday || working++ % 10 != r % 10) continue;
        text += std::string(L[r].nom) + ";" + AbsenceDateText(day) + ";;" + "FMP"[r % 3] + "\r\n";
      }
    }
    std::FILE* f = std::fopen(ABSENCE_FILE, "wb");
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) std::abort();
    Result<AbsenceBook> b = AbsenceBook::Read(ABSENCE_FILE);
    if (!b || !b->Usable(ShiftsShown()) || b->absences().size() < 250) std::abort();
    book = *b;
  }
  AbsenceBook book;
};

AwayFolder& Folder() {
  static AwayFolder folder;
  return folder;
}

void BM_SviluppaAway(benchmark::State& state) {
  const AbsenceBook& book = Folder().book;
  const int cond = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Sviluppa(cond, book);
    benchmark::DoNotOptimize(L[0].tur[0]);
  }
}
BENCHMARK(BM_SviluppaAway)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The month developed without its absences, then covered for them: every
// absence on a shift is a change.
void BM_Cover(benchmark::State& state) {
  const AbsenceBook& book = Folder().book;
  Sviluppa(0);
  const Month developed = MonthShown();
  std::size_t changes = 0;
  for (auto _ : state) {
    const CoverResult r = Cover(developed, book);
    changes = r.changes.size();
    benchmark::DoNotOptimize(r.month.row[0].tur[0]);
  }
  state.counters["changes"] = static_cast<double>(changes);
}
BENCHMARK(BM_Cover)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// 1,000 lines: the four kinds, comments, and absences of all kinds.
void BM_ReadAbsences(benchmark::State& state) {
  Folder();
  std::string text = "F;Ferie\r\nM;Malattia\r\nP;Permesso\r\nR;Riposo richiesto;richiesta\r\n";
  for (int i = 4; i < 1000; ++i) {
    if (i % 10 == 0) {
      text += "# note " + std::to_string(i) + "\r\n";
      continue;
    }
    char line[80];
    std::snprintf(line, sizeof line, "Lavoratore %d;%02d/%02d/2024;%s;%c\r\n", i % 100 + 1, i % 28 + 1, i % 12 + 1,
                  i % 3 ? "" : "28/12/2024", "FMPR"[i % 4]);
    text += line;
  }
  std::FILE* f = std::fopen("Mille.txt", "wb");
  if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) std::abort();
  for (auto _ : state) {
    Result<AbsenceBook> b = AbsenceBook::Read("Mille.txt");
    if (!b || b->absences().size() < 800) std::abort();
    benchmark::DoNotOptimize(b->absences().data());
  }
}
BENCHMARK(BM_ReadAbsences)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
