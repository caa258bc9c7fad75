// A worker's contract in the month (Regole.txt): days worked (giorni),
// hours (ore), each shift (C=0-4), weekends worked (fine settimana). A
// count over its most shows on the day it passed it; one under its fewest
// on the month's last day.
#include <span>
#include <vector>

#include "rota/core/rules/constraints.h"
#include "rota/core/rules/internal.h"
#include "rota/core/rules/words.h"

namespace rules {
namespace {

// Which end of a span is judged: each end is a rule of its own, so one count can be checked for
// either without the other.
enum class Side { Over, Under };

// The finding of one count of row r against its span, the count going up
// by step(d) on each day, if it breaks it on that side.
template <class Step>
void Tally(const MonthFacts& f, Side side, Rule rule, const CountRange& span, int r, int shift, Step step,
           std::vector<Finding>& out) {
  if (!span.Any()) return;
  // Days start at 1, so passed at 0 means the most was not exceeded.
  int total = 0, passed = 0;
  for (int d = 1; d <= f.days(); ++d) {
    total += step(d);
    // Keeps the first day over the most while the total runs on to the month's end. With a most of
    // 20 and 22 days worked, the finding lies on the 21st day worked but reports 22.
    if (total > span.high && passed == 0) passed = d;
  }
  if (side == Side::Over && passed) out.push_back(Break(rule, passed, r, total, span.high, shift));
  // A fewest can only be judged on the whole month, so a month still half filled shows as under.
  if (side == Side::Under && total < span.low) out.push_back(Break(rule, f.days(), r, total, span.low, shift));
}

void Days(const MonthFacts& f, Side side, Rule rule, std::vector<Finding>& out) {
  for (int r = 0; r < f.workers(); ++r)
    Tally(f, side, rule, f.limits().worker[r].days, r, -1, [&](int d) { return f.Works(r, d) ? 1 : 0; }, out);
}

void Hours(const MonthFacts& f, Side side, Rule rule, std::vector<Finding>& out) {
  // With no hours in any description each total would be 0, and every worker with a fewest would
  // be reported.
  if (!f.hours_known()) return;
  for (int r = 0; r < f.workers(); ++r)
    Tally(f, side, rule, f.limits().worker[r].minutes, r, -1,
          [&](int d) { return f.Works(r, d) ? f.Length(f.ShiftAt(r, d)) : 0; }, out);
}

// Each worker has four separate counts; the shift number goes into the finding so that Letter can
// name it.
void Shifts(const MonthFacts& f, Side side, Rule rule, std::vector<Finding>& out) {
  for (int r = 0; r < f.workers(); ++r)
    for (int s = 0; s < NSHIFT; ++s)
      Tally(f, side, rule, f.limits().worker[r].shift[s], r, s, [&](int d) { return f.ShiftAt(r, d) == s ? 1 : 0; }, out);
}

// Needs a finding with a shift of 0..3, as Shifts makes them; the -1 of the day and hour counts
// would index outside the letters.
char Letter(const Month& m, const Finding& f) { return static_cast<char>(m.shifts.letter[f.shift]); }

}  // namespace

void FindDaysOver(const MonthFacts& f, std::vector<Finding>& out) { Days(f, Side::Over, Rule::DaysOver, out); }
void FindDaysUnder(const MonthFacts& f, std::vector<Finding>& out) { Days(f, Side::Under, Rule::DaysUnder, out); }
void FindHoursOver(const MonthFacts& f, std::vector<Finding>& out) { Hours(f, Side::Over, Rule::HoursOver, out); }
void FindHoursUnder(const MonthFacts& f, std::vector<Finding>& out) { Hours(f, Side::Under, Rule::HoursUnder, out); }
void FindShiftOver(const MonthFacts& f, std::vector<Finding>& out) { Shifts(f, Side::Over, Rule::ShiftOver, out); }
void FindShiftUnder(const MonthFacts& f, std::vector<Finding>& out) { Shifts(f, Side::Under, Rule::ShiftUnder, out); }

void FindWeekendsOver(const MonthFacts& f, std::vector<Finding>& out) {
  for (int r = 0; r < f.workers(); ++r) {
    const int most = f.limits().worker[r].most_weekends;
    // NO_LIMIT or more means the worker has no rule on weekends.
    if (most >= NO_LIMIT) continue;
    int n = 0, last = -1, passed = 0;
    for (int d = 1; d <= f.days(); ++d) {
      // Passes over Monday to Friday, days not worked, and the Sunday of a weekend whose Saturday
      // was already counted.
      if (f.Weekday(d) < 5 || !f.Works(r, d) || f.WeekOf(d) == last) continue;
      last = f.WeekOf(d);
      // With a most of 2, the finding lies on the first day worked of the third weekend; n goes on
      // counting, so the text gives the month's full number.
      if (++n > most && passed == 0) passed = d;
    }
    if (passed) out.push_back(Break(Rule::WeekendsOver, passed, r, n, most));
  }
}

std::string SayDaysOver(const Month&, const Finding& f) { return Formatted("%d giorni, max %d", f.value, f.needed); }
std::string SayDaysUnder(const Month&, const Finding& f) { return Formatted("%d giorni, min %d", f.value, f.needed); }
// A limit in whole hours, as Regole.txt gives it.
std::string SayHours(const Finding& f, const char* side) {
  // Both figures are in minutes: a limit of 9600 prints as 160. The string HoursText returns lives
  // until Formatted is done, so its c_str() holds for the call.
  return Formatted("%s ore, %s %d", HoursText(f.value).c_str(), side, f.needed / 60);
}
std::string SayHoursOver(const Month&, const Finding& f) { return SayHours(f, "max"); }
std::string SayHoursUnder(const Month&, const Finding& f) { return SayHours(f, "min"); }
std::string SayShiftOver(const Month& m, const Finding& f) {
  return Formatted("%d turni %c, max %d", f.value, Letter(m, f), f.needed);
}
std::string SayShiftUnder(const Month& m, const Finding& f) {
  return Formatted("%d turni %c, min %d", f.value, Letter(m, f), f.needed);
}
std::string SayWeekendsOver(const Month&, const Finding& f) {
  return Formatted("%d fine settimana, max %d", f.value, f.needed);
}

// Asks about one more day, so the cell must not be counted as worked yet: with a most of 22, 21
// days admit another and 22 do not.
bool AdmitsDaysOver(const MonthFacts& f, int r, int, int) { return f.DaysWorked(r) + 1 <= f.limits().worker[r].days.high; }

// With 9120 minutes worked and a most of 9600, a shift of 480 just fits. A shift without hours
// adds 0 and is refused only when the total is already over.
bool AdmitsHoursOver(const MonthFacts& f, int r, int, int s) {
  return f.Minutes(r) + f.Length(s) <= f.limits().worker[r].minutes.high;
}

bool AdmitsShiftOver(const MonthFacts& f, int r, int, int s) {
  return f.OnShift(r, s) + 1 <= f.limits().worker[r].shift[s].high;
}

// A day of a weekend already worked adds nothing to the count, so it is admitted even when the
// worker is at the most.
bool AdmitsWeekendsOver(const MonthFacts& f, int r, int d, int) {
  const int most = f.limits().worker[r].most_weekends;
  if (most >= NO_LIMIT || f.Weekday(d) < 5) return true;
  // Looks at the day before and the day after. For a Saturday the day before is a Friday, for a
  // Sunday the day after is a Monday of the next week, so only the other half of the same weekend
  // can match.
  for (int other = d - 1; other <= d + 1; other += 2)
    if (other >= 1 && other <= f.days() && f.WeekOf(other) == f.WeekOf(d) && f.Weekday(other) >= 5 && f.Works(r, other))
      return true;
  return f.WeekendsWorked(r) + 1 <= most;
}

// A count of the month within its span, one side a rule: weight(s) for
// each day worked on shift s (0: not counted).
template <class Weight>
void BoundCount(const MonthFacts& f, int r, const CountRange& span, Side side, Weight weight, ConstraintSink& sink) {
  // An end that asks nothing sends no constraint: a most of NO_LIMIT or more, or a fewest of 0 or
  // less.
  if (side == Side::Over ? span.high >= NO_LIMIT : span.low <= 0) return;
  std::vector<Term> terms;
  for (int d = 1; d <= f.days(); ++d)
    for (int s = 0; s < NSHIFT; ++s)
      if (const int w = weight(s)) terms.push_back({{r, d, s}, w});
  // The end not asked for is left open, so the most and the fewest reach the model as two
  // constraints and each can be hard or soft on its own.
  sink.Bound(terms, side == Side::Under ? span.low : 0, side == Side::Over ? span.high : NO_LIMIT);
}
void ConstrainDays(const MonthFacts& f, Side side, ConstraintSink& sink) {
  for (int r = 0; r < f.workers(); ++r) BoundCount(f, r, f.limits().worker[r].days, side, [](int) { return 1; }, sink);
}
void ConstrainHours(const MonthFacts& f, Side side, ConstraintSink& sink) {
  // Without hours there would be no terms, and a fewest could not be met by any roster; Hours is
  // silent in the same case.
  if (!f.hours_known()) return;
  for (int r = 0; r < f.workers(); ++r)
    BoundCount(f, r, f.limits().worker[r].minutes, side, [&](int s) { return f.Length(s); }, sink);
}
void ConstrainShifts(const MonthFacts& f, Side side, ConstraintSink& sink) {
  for (int r = 0; r < f.workers(); ++r)
    for (int s = 0; s < NSHIFT; ++s)
      BoundCount(f, r, f.limits().worker[r].shift[s], side, [s](int t) { return t == s ? 1 : 0; }, sink);
}
void ConstrainDaysOver(const MonthFacts& f, ConstraintSink& sink) { ConstrainDays(f, Side::Over, sink); }
void ConstrainDaysUnder(const MonthFacts& f, ConstraintSink& sink) { ConstrainDays(f, Side::Under, sink); }
void ConstrainHoursOver(const MonthFacts& f, ConstraintSink& sink) { ConstrainHours(f, Side::Over, sink); }
void ConstrainHoursUnder(const MonthFacts& f, ConstraintSink& sink) { ConstrainHours(f, Side::Under, sink); }
void ConstrainShiftOver(const MonthFacts& f, ConstraintSink& sink) { ConstrainShifts(f, Side::Over, sink); }
void ConstrainShiftUnder(const MonthFacts& f, ConstraintSink& sink) { ConstrainShifts(f, Side::Under, sink); }
// Each weekend of the month a group of its Saturday and Sunday.
void ConstrainWeekendsOver(const MonthFacts& f, ConstraintSink& sink) {
  for (int r = 0; r < f.workers(); ++r) {
    const int most = f.limits().worker[r].most_weekends;
    if (most >= NO_LIMIT) continue;
    std::vector<std::vector<CellRef>> weekends;
    int last = -1;
    for (int d = 1; d <= f.days(); ++d) {
      if (f.Weekday(d) < 5) continue;
      // A new week opens a new group. In a month that starts on a Sunday the first group holds
      // that day alone, as FindWeekendsOver counts it.
      if (f.WeekOf(d) != last) weekends.emplace_back();
      last = f.WeekOf(d);
      weekends.back().push_back({r, d, ANY_SHIFT});
    }
    // The spans point into the inner vectors, so they are made once weekends has stopped growing.
    // They die with this turn of the loop: the sink has to take what it needs during the call.
    std::vector<std::span<const CellRef>> groups(weekends.begin(), weekends.end());
    sink.BoundGroups(groups, most);
  }
}

}  // namespace rules
