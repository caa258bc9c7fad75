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

RotaCheck CheckMonth(const Month& m) {
  RotaCheck k;
  k.developed = m.developed;
  k.month = m.month;
  k.year = m.year;
  k.days = m.Days();
  k.workers = m.workers;
  const int* weekday = m.staffing.weekday;
  const int* saturday = m.staffing.saturday;
  for (int s = 0; s < NSHIFT; ++s) k.active[s] = weekday[s] > 0 || saturday[s] > 0;
  if (!k.developed) return k;

  int run[MAXLAV] = {};
  for (int d = 0; d < k.days; ++d) {
    const DayKind kind = KindOfDay(m.Day(d + 1));
    DayCheck* dc = kind == DayKind::Holiday ? nullptr : &k.day[k.ndays++];
    if (dc) {
      dc->day = d + 1;
      dc->saturday = kind == DayKind::Saturday;
      std::copy_n(dc->saturday ? saturday : weekday, NSHIFT, dc->needed);
    }
    for (int r = 0; r < k.workers; ++r) {
      const char cell = m.row[r].tur[d];
      WorkerCheck& w = k.worker[r];
      const int s = m.shifts.ShiftOf(cell);
      if (s >= 0) {
        ++w.shifts[s];
        if (dc) ++dc->staffed[s];
      }
      if (m.shifts.IsFree(cell)) ++w.free_days;
      if (m.shifts.Working(cell)) {
        ++w.working_days;
        if (kind == DayKind::Saturday) ++w.saturdays;
        w.longest_run = std::max(w.longest_run, ++run[r]);
      } else {
        run[r] = 0;
      }
    }
    if (dc) {
      for (int s = 0; s < NSHIFT; ++s) {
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
