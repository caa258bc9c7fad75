// The check of a developed month of 100 workers with every rule: the month
// before it for runs, rests and the week that starts in it, an absences
// book of kinds and requests, descriptions that give hours, and a
// Regole.txt that sets every team value and every worker's limits; and
// the reading of a Regole.txt of 1,000 lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hundred_workers.h"
#include "rota/core/check.h"
#include "rota/core/generation.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"
#include "rota/core/team_rules.h"

namespace {

struct Months : HundredWorkers {
  Month before, month;
  AbsenceBook book;
  TeamRules rules;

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
    std::string text = "riposo;11\r\ndi fila;6\r\nmin di fila;2\r\nliberi di fila;2\r\nsabato;L\r\n"
                       "domenica;A=2;B=2;C=2\r\nfesta;15/01;Patrono\r\n";
    for (int r = 0; r < MAXLAV; ++r)
      text += "Lavoratore " + std::to_string(r + 1) + ";turni=" + (r % 3 ? "ABC" : "ABCD") + ";giorni=" +
              std::to_string(10 + r % 5) + "-20;ore=80-160;C=0-" + std::to_string(3 + r % 4) + ";mai=" +
              (r % 2 ? "me" : "sa,do") + ";di fila=5;min di fila=2;liberi di fila=2;fine settimana=2\r\n";
    rules = TeamRules::FromText(text);
    if (!rules.View(month.shifts, month.row, month.workers).notices.empty()) std::abort();
  }
};

void BM_CheckMonth(benchmark::State& state) {
  static Months m;
  for (auto _ : state) {
    const MonthLimits limits = m.rules.LimitsFor(m.month);
    const RotaCheck k = CheckMonth(m.month, &m.before, &m.book, &limits);
    benchmark::DoNotOptimize(k.findings.data());
  }
}
BENCHMARK(BM_CheckMonth)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// 1,000 lines: the team's values, holidays, comments, and workers' lines.
void BM_ReadRules(benchmark::State& state) {
  static Months m;
  std::string text = "riposo;11\r\ndi fila;6\r\nliberi di fila;2\r\ndomenica;A=1;B=1;C=1\r\n";
  for (int i = 4; i < 1000; ++i) {
    if (i % 10 == 0) {
      text += "# nota " + std::to_string(i) + "\r\n";
    } else if (i % 10 == 1) {
      char line[40];
      std::snprintf(line, sizeof line, "festa;%02d/%02d;Festa %d\r\n", i % 28 + 1, i % 12 + 1, i);
      text += line;
    } else {
      text += "Lavoratore " + std::to_string(i % 100 + 1) + ";giorni=" + std::to_string(i % 10) + "-20;C=0-4;mai=me\r\n";
    }
  }
  std::FILE* f = std::fopen(RULES_FILE, "wb");
  if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) std::abort();
  for (auto _ : state) {
    Result<TeamRules> r = TeamRules::Read(RULES_FILE);
    if (!r || r->lines() != 1000) std::abort();
    benchmark::DoNotOptimize(r->lines());
  }
}
BENCHMARK(BM_ReadRules)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
