// Runs: the days worked in a row (di fila, 6 without Regole.txt; min di
// fila) and the days not worked between two runs (liberi di fila). Any day
// not worked ends a run; the month before's last days count. A run or a
// break next to an absence, or one whose start or end is not known (before
// the days known, after the month), is held to no fewest.
#include "rota/core/rules/constraints.h"
#include "rota/core/rules/internal.h"
#include "rota/core/rules/words.h"

namespace rules {
namespace {

// Days worked in a row by row r just before day d, and just after it.
int WorkedBefore(const MonthFacts& f, int r, int d) {
  int n = 0;
  while (d - 1 - n >= f.first_known() && f.Works(r, d - 1 - n)) ++n;
  return n;
}
int WorkedAfter(const MonthFacts& f, int r, int d) {
  int n = 0;
  while (d + 1 + n <= f.days() && f.Works(r, d + 1 + n)) ++n;
  return n;
}

// A run of days from..to (worked) is held to the fewest.
bool RunJudged(const MonthFacts& f, int r, int from, int to) {
  return from - 1 >= f.first_known() && to + 1 <= f.days() && f.KindAt(r, from - 1) != CellKind::Absence &&
         f.KindAt(r, to + 1) != CellKind::Absence;
}

// A break of days from..to (not worked, a day worked on either side) is
// held to the fewest: none of its days is an absence.
bool BreakJudged(const MonthFacts& f, int r, int from, int to) {
  for (int d = from; d <= to; ++d)
    if (f.KindAt(r, d) == CellKind::Absence) return false;
  return true;
}

std::string Days(int n, const char* one, const char* more, const Finding& f) {
  return Formatted("%d %s di fila, min %d", n, n == 1 ? one : more, f.needed);
}

}  // namespace

void FindLongRun(const MonthFacts& f, std::vector<Finding>& out) {
  for (int r = 0; r < f.workers(); ++r) {
    const int most = f.limits().MostRun(r);
    int run = 0;
    std::size_t open = 0;  // the finding of the run going on, plus one
    for (int d = f.first_known(); d <= f.days() + 1; ++d) {
      if (d <= f.days() && f.Works(r, d)) {
        if (++run > most && d >= 1 && open == 0) {
          out.push_back(Break(Rule::LongRun, d, r, 0, most));
          open = out.size();
        }
        continue;
      }
      if (open) out[open - 1].value = run;
      open = 0;
      run = 0;
    }
  }
}

void FindShortRun(const MonthFacts& f, std::vector<Finding>& out) {
  for (int r = 0; r < f.workers(); ++r) {
    const int fewest = f.limits().FewestRun(r);
    if (fewest <= 1) continue;
    for (int d = 1; d < f.days(); ++d) {
      if (!f.Works(r, d) || f.Works(r, d + 1)) continue;
      const int run = WorkedBefore(f, r, d) + 1;
      if (run < fewest && RunJudged(f, r, d - run + 1, d)) out.push_back(Break(Rule::ShortRun, d, r, run, fewest));
    }
  }
}

void FindShortBreak(const MonthFacts& f, std::vector<Finding>& out) {
  for (int r = 0; r < f.workers(); ++r) {
    const int fewest = f.limits().FewestFree(r);
    if (fewest <= 1) continue;
    int last = f.first_known() - 1;  // the last day worked; before the days known: none
    for (int d = f.first_known(); d <= f.days(); ++d) {
      if (!f.Works(r, d)) continue;
      const int gap = d - last - 1;
      if (d >= 1 && gap > 0 && gap < fewest && last >= f.first_known() && BreakJudged(f, r, last + 1, d - 1))
        out.push_back(Break(Rule::ShortBreak, d, r, gap, fewest));
      last = d;
    }
  }
}

std::string SayLongRun(const Month&, const Finding& f) { return Formatted("%d giorni di fila", f.value); }
std::string SayShortRun(const Month&, const Finding& f) { return Days(f.value, "giorno", "giorni", f); }
std::string SayShortBreak(const Month&, const Finding& f) { return Days(f.value, "libero", "liberi", f); }

bool AdmitsLongRun(const MonthFacts& f, int r, int d, int) {
  return WorkedBefore(f, r, d) + 1 + WorkedAfter(f, r, d) <= f.limits().MostRun(r);
}

// Only a day worked alone makes a new run; next to one it makes it longer.
bool AdmitsShortRun(const MonthFacts& f, int r, int d, int) {
  if (f.limits().FewestRun(r) <= 1 || WorkedBefore(f, r, d) > 0 || WorkedAfter(f, r, d) > 0) return true;
  return !RunJudged(f, r, d, d);
}

// The day cuts the break it falls in: neither part may be a short break.
bool AdmitsShortBreak(const MonthFacts& f, int r, int d, int) {
  const int fewest = f.limits().FewestFree(r);
  if (fewest <= 1) return true;
  int before = d - 1;
  while (before >= f.first_known() && !f.Works(r, before)) --before;
  if (before >= f.first_known() && d - before - 1 > 0 && d - before - 1 < fewest && BreakJudged(f, r, before + 1, d - 1))
    return false;
  int after = d + 1;
  while (after <= f.days() && !f.Works(r, after)) ++after;
  return !(after <= f.days() && after - d - 1 > 0 && after - d - 1 < fewest && BreakJudged(f, r, d + 1, after - 1));
}

// Each of the three rules of runs gives its own limit; the days worked or
// not just before day 1 come with it, and whether the run or the break
// going on there is judged, as the check judges it.
RunLimits Before(const MonthFacts& f, int r) {
  RunLimits l;
  l.worked_before = WorkedBefore(f, r, 1);
  if (l.worked_before == 0 && f.previous())
    for (int d = 0; d >= f.first_known() && !f.Works(r, d); --d) ++l.free_before;
  l.run_open = !f.Known(-l.worked_before) || f.KindAt(r, -l.worked_before) == CellKind::Absence;
  l.break_open = l.free_before > 0 && (!f.Known(-l.free_before) || !BreakJudged(f, r, 1 - l.free_before, 0));
  return l;
}
// Each worker's runs with one rule's limit, as set gives it (false: the
// worker has none).
template <class Set>
void ConstrainRuns(const MonthFacts& f, ConstraintSink& sink, Set set) {
  for (int r = 0; r < f.workers(); ++r) {
    RunLimits l = Before(f, r);
    if (set(l, r)) sink.BoundRuns(r, l);
  }
}
void ConstrainLongRun(const MonthFacts& f, ConstraintSink& sink) {
  ConstrainRuns(f, sink, [&](RunLimits& l, int r) { return (l.most = f.limits().MostRun(r)) > 0; });
}
void ConstrainShortRun(const MonthFacts& f, ConstraintSink& sink) {
  ConstrainRuns(f, sink, [&](RunLimits& l, int r) { return (l.fewest = f.limits().FewestRun(r)) > 1; });
}
void ConstrainShortBreak(const MonthFacts& f, ConstraintSink& sink) {
  ConstrainRuns(f, sink, [&](RunLimits& l, int r) { return (l.fewest_free = f.limits().FewestFree(r)) > 1; });
}
}  // namespace rules
