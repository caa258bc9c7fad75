// The rota check: how the month as it stands meets its staffing figures and
// the rules of the rules' table (rules/rule.h) with the limits of the
// team's Regole.txt, and how evenly the shifts fall across the workers, for
// a month given as a value with the month before it and the absences' book.
#pragma once

#include <string>
#include <vector>

#include "rota/core/absences.h"
#include "rota/core/month.h"
#include "rota/core/rules/limits.h"
#include "rota/core/rules/rule.h"

// A worker's name as the absences' book and the year match names: without
// blanks at the ends.
std::string NameOf(const lav& w);

struct WorkerCheck {
  int shifts[NSHIFT] = {};  // days on each shift, as lettered now
  int free_days = 0;        // cells holding the free-day letter
  int saturdays = 0;        // Saturdays (not holidays) with a shift
  int weekends = 0;         // weekends with a shift on the Saturday or the Sunday
  int holidays_worked = 0;  // Sundays and holidays with a shift
  int working_days = 0;     // days with a shift
  int longest_run = 0;      // consecutive days with a shift inside the month
  int minutes = 0;          // lengths of the shifts whose descriptions give hours
  bool has_hours = false;   // some shift worked gives hours
  unsigned char absences[256] = {};  // cells holding each kind's letter (a month has 31 days)
  int requests_honoured = 0, requests_refused = 0;  // requests on working days and Saturdays
  int findings = 0;         // findings with this row
  int broken[NRULES] = {};  // of them, each rule's
};

// One checked day: a staffed day (a weekday, a Saturday that is not a
// holiday, a Sunday or holiday when Regole.txt gives their figures).
struct DayCheck {
  int day = 0;               // 1..31
  bool saturday = false;     // the Saturday figures apply
  bool holiday = false;      // the Sunday figures apply; neither: the weekday ones
  int staffed[NSHIFT] = {};  // workers on each shift that day
  int needed[NSHIFT] = {};   // the figure of each shift for that kind of day
  bool short_staffed = false;  // some shift has fewer workers than its figure
  bool over_staffed = false;   // some shift has more workers than its figure
  int away = 0;                // workers whose cell holds an absence kind's letter
};

// Who has the most and the fewest of one count: the first such row and how
// many rows share it.
struct Extremes {
  int most = 0, most_row = -1, most_ties = 0;
  int fewest = 0, fewest_row = -1, fewest_ties = 0;
};

struct RotaCheck {
  bool developed = false;  // false: the month holds no development to check
  int month = 0, year = 0, days = 0;
  int workers = 0;
  bool active[NSHIFT] = {};  // a weekday or Saturday figure of the shift is above zero
  WorkerCheck worker[MAXLAV];
  DayKind kind[MAXGIO] = {};  // each day's kind, the extra holidays of Regole.txt holidays
  int ndays = 0;  // entries of day, in calendar order
  DayCheck day[MAXGIO];
  int staffed_on[MAXGIO][NSHIFT] = {};  // workers on each shift of every day, holidays included
  int day_minutes[MAXGIO] = {};         // lengths of the shifts of each day that give hours
  bool hours_known = false;             // some shift's description gives hours
  int spread[NSHIFT] = {};  // highest minus lowest count of each shift across workers
  int saturday_spread = 0;  // the same for Saturdays worked
  int nshort = 0, nover = 0;
  int short_days[MAXGIO] = {};  // day numbers, in calendar order
  int over_days[MAXGIO] = {};
  int missing[NSHIFT] = {};  // places left empty over the month, per shift
  bool previous = false;     // the month before was there to look at
  std::vector<Finding> findings;  // by day; within a day short and over first, then by row
  unsigned char kinds[256] = {};  // letters of the book's kinds: 1 absence, 2 request
};

// The check of month m. previous, when there is one, is the month before
// it, read as the continuation reads it (row r is worker r); its cells are
// taken with m's letters. book gives the absence kinds and the requests;
// limits the team's rules for m (null: those of a team without Regole.txt).
RotaCheck CheckMonth(const Month& m, const Month* previous = nullptr, const AbsenceBook* book = nullptr,
                     const MonthLimits* limits = nullptr);

// Findings of rules other than short and over.
int RuleFindings(const RotaCheck& k);

// A shift worth a column or a legend row: one with a figure, or one that a
// cell holds.
bool ShiftShown(const RotaCheck& k, int s);

// The check of day 1..31, or null for a day without figures.
const DayCheck* CheckOfDay(const RotaCheck& k, int day);

// The counts whose most and fewest the check gives, in this order: the four
// shifts, the free day, Saturdays, Sundays and holidays, days worked,
// weekends worked, and minutes (only over workers with hours). Counts is a
// WorkerCheck or any record with the same fields.
enum Count { COUNT_FREE = NSHIFT, COUNT_SATURDAYS, COUNT_HOLIDAYS, COUNT_WORKED, COUNT_WEEKENDS, COUNT_MINUTES, NCOUNT };
template <class Counts>
int CountOf(const Counts& w, int count) {
  switch (count) {
    case COUNT_FREE: return w.free_days;
    case COUNT_SATURDAYS: return w.saturdays;
    case COUNT_HOLIDAYS: return w.holidays_worked;
    case COUNT_WORKED: return w.working_days;
    case COUNT_WEEKENDS: return w.weekends;
    case COUNT_MINUTES: return w.minutes;
    default: return w.shifts[count];
  }
}
// A count's label in the pages' tables: the shift's letter, "Sa", "Fe",
// "Lv", "Fs", "Ore".
std::string CountLabel(const Shifts& shifts, int count);

// The most and the fewest of count over counts(0) .. counts(n-1), each a
// Counts record; for minutes only over those with hours.
template <class Get>
Extremes ExtremesOver(int n, int count, Get counts) {
  Extremes e;
  for (int r = 0; r < n; ++r) {
    const auto& w = counts(r);
    if (count == COUNT_MINUTES && !w.has_hours) continue;
    const int v = CountOf(w, count);
    if (e.most_row < 0 || v > e.most) e.most = v, e.most_row = r, e.most_ties = 0;
    if (e.fewest_row < 0 || v < e.fewest) e.fewest = v, e.fewest_row = r, e.fewest_ties = 0;
    e.most_ties += v == e.most;
    e.fewest_ties += v == e.fewest;
  }
  return e;
}
Extremes ExtremesOf(const RotaCheck& k, int count);
