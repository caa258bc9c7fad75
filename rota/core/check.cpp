/*
 * Turns a month into one RotaCheck: counts for workers and days, the rules' findings, and the
 * totals drawn from both. CheckMonth first fills what needs no development, then builds the facts,
 * tallies them, lets the rule rows append findings, sorts these and credits them to workers and
 * days. Tally has to run before the crediting, because it creates the day entries that the short
 * and over marks are written to. The spreads and lookups only read the counts.
 */
#include "rota/core/check.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "rota/core/rules/facts.h"

namespace {

// The spread of one count across the workers 0..n-1.
int Spread(const RotaCheck& k, int count) {
  // most_row stays -1 when no row was counted, so a month without workers has spread 0; counts 5,
  // 3 and 4 give 2.
  const Extremes e = ExtremesOf(k, count);
  return e.most_row < 0 ? 0 : e.most - e.fewest;
}

// By day; within a day the short and over shifts first, by shift, then
// each worker's findings by rule.
unsigned Order(const Finding& f) {
  // Adding 1 turns a row or shift of -1 into 0, which puts findings without a row first: on day 5
  // their key starts 0x0500, that of row 0 starts 0x0501. Row + 1, shift + 1 and the rule must
  // each fit in 8 bits, or they would spill into the field above.
  const unsigned rule = static_cast<unsigned>(f.rule), shift = static_cast<unsigned>(f.shift + 1);
  return static_cast<unsigned>(f.day) << 24 | static_cast<unsigned>(f.row + 1) << 16 |
         (f.row < 0 ? shift << 8 | rule : rule << 8 | shift);
}

// The findings in Order, those of one place in the order they came.
void Sort(std::vector<Finding>& findings) {
  std::vector<std::uint64_t> at(findings.size());
  // The index in the low half breaks ties, since std::sort is not stable, and leads back to the
  // finding once the order is masked off.
  for (std::size_t i = 0; i < findings.size(); ++i) at[i] = std::uint64_t{Order(findings[i])} << 32 | i;
  std::sort(at.begin(), at.end());
  std::vector<Finding> sorted;
  sorted.reserve(findings.size());
  for (const std::uint64_t a : at) sorted.push_back(findings[a & 0xFFFFFFFFu]);
  findings = std::move(sorted);
}

// What every worker and every day counts, from the facts.
void Tally(const MonthFacts& f, RotaCheck& k) {
  for (int d = 1; d <= k.days; ++d) {
    k.kind[d - 1] = f.Kind(d);
    int* on = k.staffed_on[d - 1];
    for (int s = 0; s < NSHIFT; ++s) {
      on[s] = f.OnDay(d, s);
      k.day_minutes[d - 1] += on[s] * f.Length(s);
    }
    // A day without figures has its kind, staffing and minutes recorded above but gets no
    // DayCheck, so k.day is indexed by entry, not by date.
    if (!f.Staffed(d)) continue;
    DayCheck& dc = k.day[k.ndays++];
    dc.day = d;
    dc.saturday = f.Kind(d) == DayKind::Saturday;
    dc.holiday = f.Holiday(d);
    dc.away = f.AwayOn(d);
    for (int s = 0; s < NSHIFT; ++s) {
      dc.needed[s] = f.Needed(d, s);
      dc.staffed[s] = on[s];
    }
  }
  for (int r = 0; r < k.workers; ++r) {
    WorkerCheck& w = k.worker[r];
    int inside = 0;
    for (int d = 1; d <= k.days; ++d) {
      const int s = f.ShiftAt(r, d);
      const CellKind kind = f.KindAt(r, d);
      // A request is honoured by any day without a shift: its letter, the
      // free day, an absence.
      if (f.Staffed(d) && !f.Holiday(d) && f.Requested(r, d)) ++(s < 0 ? w.requests_honoured : w.requests_refused);
      // A cell without a shift ends the run. The run starts at 0 on day 1, so days worked at the
      // end of the month before are not added: shifts on days 1 to 4 give 4.
      if (s < 0) {
        inside = 0;
        if (kind == CellKind::Free) ++w.free_days;
        if (kind == CellKind::Absence || kind == CellKind::Request) ++w.absences[f.LetterAt(r, d)];
        continue;
      }
      ++w.shifts[s];
      w.longest_run = std::max(w.longest_run, ++inside);
      if (f.Holiday(d)) ++w.holidays_worked;
      if (f.Kind(d) == DayKind::Saturday) ++w.saturdays;
    }
    w.working_days = f.DaysWorked(r);
    w.minutes = f.Minutes(r);
    for (int s = 0; s < NSHIFT; ++s) w.has_hours = w.has_hours || (w.shifts[s] > 0 && f.Timed(s));
    w.weekends = f.WeekendsWorked(r);
  }
}

}  // namespace

std::string NameOf(const lav& w) {
  // The length is bounded by MAXNOM, so a name that fills the field needs no terminator.
  std::string s(w.nom, strnlen(w.nom, MAXNOM));
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

int RuleFindings(const RotaCheck& k) {
  return static_cast<int>(std::count_if(k.findings.begin(), k.findings.end(), [](const Finding& f) {
    return f.rule != Rule::Short && f.rule != Rule::Over;
  }));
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

std::string CountLabel(const Shifts& shifts, int count) {
  switch (count) {
    case COUNT_SATURDAYS: return "Sa";
    case COUNT_HOLIDAYS: return "Fe";
    case COUNT_WORKED: return "Lv";
    case COUNT_WEEKENDS: return "Fs";
    case COUNT_MINUTES: return "Ore";
    // COUNT_FREE equals NSHIFT, the slot of the free-day letter, so it is looked up here like a
    // shift.
    default: return std::string(1, static_cast<char>(shifts.letter[count]));
  }
}

Extremes ExtremesOf(const RotaCheck& k, int count) {
  return ExtremesOver(k.workers, count, [&k](int r) -> const WorkerCheck& { return k.worker[r]; });
}

RotaCheck CheckMonth(const Month& m, const Month* previous, const AbsenceBook* book, const MonthLimits* limits) {
  RotaCheck k;
  k.developed = m.developed;
  k.month = m.month;
  k.year = m.year;
  k.days = m.Days();
  k.workers = m.workers;
  const MonthLimits& rules = limits ? *limits : DefaultLimits();
  for (int s = 0; s < NSHIFT; ++s)
    k.active[s] = m.staffing.weekday[s] > 0 || m.staffing.saturday[s] > 0 || (rules.sundays_staffed && rules.sunday[s] > 0);
  KindsOfLetters(m.shifts, book, k.kinds);
  for (int s = 0; s < NSHIFT; ++s) {
    TimeRange hours;
    k.hours_known = k.hours_known || FindTimeRange(m.shifts.desc[s], &hours);
  }
  // Without a development the active shifts, the kinds and hours_known are still set; the counts
  // stay 0.
  if (!k.developed) return k;

  const MonthFacts facts(m, previous, book, &rules);
  k.previous = facts.previous();
  Tally(facts, k);
  for (const RuleRow& row : RuleRows()) row.find(facts, k.findings);
  Sort(k.findings);
  // If day 1 has no figures and day 2 has, day 2 is entry 0 and checked[2] is 0.
  int checked[MAXGIO + 1] = {};  // the entry of day d in k.day
  for (int i = 0; i < k.ndays; ++i) checked[k.day[i].day] = i;
  for (const Finding& f : k.findings) {
    if (f.row >= 0) {
      ++k.worker[f.row].findings;
      ++k.worker[f.row].broken[static_cast<int>(f.rule)];
      continue;
    }
    DayCheck& dc = k.day[checked[f.day]];
    (f.rule == Rule::Short ? dc.short_staffed : dc.over_staffed) = true;
    // A finding with needed 3 and value 1 adds 2 places.
    if (f.rule == Rule::Short) k.missing[f.shift] += f.needed - f.value;
  }
  for (int i = 0; i < k.ndays; ++i) {
    if (k.day[i].short_staffed) k.short_days[k.nshort++] = k.day[i].day;
    if (k.day[i].over_staffed) k.over_days[k.nover++] = k.day[i].day;
  }
  for (int s = 0; s < NSHIFT; ++s) k.spread[s] = Spread(k, s);
  k.saturday_spread = Spread(k, COUNT_SATURDAYS);
  return k;
}
