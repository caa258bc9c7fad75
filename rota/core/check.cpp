/*
 * Compares the developed month with its staffing figures and measures how evenly shifts and
 * Saturdays fall on the workers. CheckRota walks the days in order and the workers within each, so
 * one pass fills both the day and the worker tallies; the spreads are then taken from the finished
 * worker tallies. Cells are matched by the letters current at the call.
 */
#include "rota/core/check.h"

#include <algorithm>

namespace {

// The spread of one count across the workers 0..n-1.
template <class Count>
int Spread(const WorkerCheck* w, int n, Count count) {
  if (n <= 0) return 0;
  int lo = count(w[0]), hi = lo;
  for (int r = 1; r < n; ++r) {
    lo = std::min(lo, count(w[r]));
    hi = std::max(hi, count(w[r]));
  }
  return hi - lo;
}

}  // namespace

int ShiftOf(char cell) {
  const unsigned char c = static_cast<unsigned char>(cell);
  const unsigned char letter[NSHIFT] = {turA, turB, turC, turD};
  // The first match wins: if A and C share a letter, its cells count as A.
  for (int s = 0; s < NSHIFT; ++s)
    if (c == letter[s]) return s;
  return -1;
}

bool ShiftShown(const RotaCheck& k, int s) {
  if (k.active[s]) return true;
  for (int r = 0; r < k.workers; ++r)
    if (k.worker[r].shifts[s] > 0) return true;
  return false;
}

const DayCheck* CheckOfDay(const RotaCheck& k, int day) {
  for (int i = 0; i < k.ndays; ++i)
    if (k.day[i].day == day) return &k.day[i];
  return nullptr;
}

RotaCheck CheckRota() {
  RotaCheck k;
  k.developed = SVI != 0;
  k.month = MesCor;
  k.year = AnnCor;
  const date first = {static_cast<short>(AnnCor), 1, MesCor};
  k.days = lunmes(first);
  k.workers = std::clamp(NT, 0, MAXLAV);
  const int weekday[NSHIFT] = {NAL, NBL, NCL, NDL};
  const int saturday[NSHIFT] = {NAS, NBS, NCS, NDS};
  for (int s = 0; s < NSHIFT; ++s) k.active[s] = weekday[s] > 0 || saturday[s] > 0;
  // Without a development the tallies stay zero, but the month, worker count and active shifts are
  // already set.
  if (!k.developed) return k;

  int run[MAXLAV] = {};
  for (int d = 0; d < k.days; ++d) {
    const date day = {static_cast<short>(AnnCor), static_cast<unsigned char>(d + 1), MesCor};
    const DayKind kind = KindOfDay(day);
    // A holiday gets no entry, so day[i] need not be day i + 1; its cells still count in the
    // workers' tallies.
    DayCheck* dc = kind == DayKind::Holiday ? nullptr : &k.day[k.ndays++];
    if (dc) {
      dc->day = d + 1;
      dc->saturday = kind == DayKind::Saturday;
      std::copy_n(dc->saturday ? saturday : weekday, NSHIFT, dc->needed);
    }
    for (int r = 0; r < k.workers; ++r) {
      const char cell = L[r].tur[d];
      WorkerCheck& w = k.worker[r];
      const int s = ShiftOf(cell);
      if (s >= 0) {
        ++w.shifts[s];
        if (dc) ++dc->staffed[s];
      }
      if (static_cast<unsigned char>(cell) == turL) ++w.free_days;
      if (Lavorativo(cell)) {
        ++w.working_days;
        if (kind == DayKind::Saturday) ++w.saturdays;
        // Cells that work, work, rest, work give runs of 1, 2, 0, 1 and a longest run of 2.
        w.longest_run = std::max(w.longest_run, ++run[r]);
      } else {
        run[r] = 0;
      }
    }
    if (dc) {
      for (int s = 0; s < NSHIFT; ++s) {
        // Both flags can be set on one day: needing 2 and 1 but having 1 and 2 is short on one
        // shift and over on the other.
        dc->short_staffed = dc->short_staffed || dc->staffed[s] < dc->needed[s];
        dc->over_staffed = dc->over_staffed || dc->staffed[s] > dc->needed[s];
      }
      if (dc->short_staffed) k.short_days[k.nshort++] = dc->day;
      if (dc->over_staffed) k.over_days[k.nover++] = dc->day;
    }
  }
  for (int s = 0; s < NSHIFT; ++s)
    k.spread[s] = Spread(k.worker, k.workers, [s](const WorkerCheck& w) { return w.shifts[s]; });
  k.saturday_spread = Spread(k.worker, k.workers, [](const WorkerCheck& w) { return w.saturdays; });
  return k;
}
