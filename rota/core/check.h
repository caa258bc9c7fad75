// The rota check: how the month as it stands meets its staffing figures and
// the rules a rota keeps (Sundays and holidays free, a free day for a
// Saturday, 11 hours of rest, no more than 6 days in a row, only known
// letters), and how evenly the shifts fall across the workers, for a month
// given as a value with the month before it and the absences' book.
#pragma once

#include <string>
#include <vector>

#include "rota/core/absences.h"
#include "rota/core/month.h"

// What a finding reports; the names are those of the JSON output.
enum class Rule {
  Short,                   // a shift of a day has fewer workers than its figure
  Over,                    // more workers than its figure
  HolidayWorked,           // a shift on a Sunday or holiday
  SaturdayWithoutFreeDay,  // a Saturday worked, no free day Monday to Friday of its week
  ShortRest,               // less than 11 hours between two shifts on days in a row
  LongRun,                 // more than 6 days in a row with a shift
  UnknownLetter,           // a cell holding no letter the month knows
};

const char* RuleName(Rule rule);  // "short_rest"

// A worker's name as the absences' book and the year match names: without
// blanks at the ends.
std::string NameOf(const lav& w);

struct Finding {
  Rule rule = Rule::Short;
  int day = 0;     // 1..31
  int row = -1;    // 0-based worker; -1 for a short or over shift
  int shift = -1;  // 0..3 for a short or over shift, else -1
  // Short and over: workers on the shift and its figure, and the workers
  // away that day. Short rest: the minutes between the shifts. Long run:
  // the days of the run, the previous month's tail included.
  int value = 0, needed = 0, away = 0;
  unsigned char letter = 0;  // an unknown letter
};

struct WorkerCheck {
  int shifts[NSHIFT] = {};  // days on each shift, as lettered now
  int free_days = 0;        // cells holding the free-day letter
  int saturdays = 0;        // Saturdays (not holidays) with a shift
  int holidays_worked = 0;  // Sundays and holidays with a shift
  int working_days = 0;     // days with a shift
  int longest_run = 0;      // consecutive days with a shift inside the month
  int minutes = 0;          // lengths of the shifts whose descriptions give hours
  bool has_hours = false;   // some shift worked gives hours
  unsigned char absences[256] = {};  // cells holding each kind's letter (a month has 31 days)
  int requests_honoured = 0, requests_refused = 0;  // requests on working days and Saturdays
  int findings = 0;         // findings with this row
};

// One checked day: a weekday or a Saturday that is not a holiday.
struct DayCheck {
  int day = 0;               // 1..31
  bool saturday = false;     // the Saturday figures apply, else the weekday ones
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
// taken with m's letters. book gives the absence kinds and the requests.
RotaCheck CheckMonth(const Month& m, const Month* previous = nullptr, const AbsenceBook* book = nullptr);

// Findings of rules other than short and over.
int RuleFindings(const RotaCheck& k);

// A shift worth a column or a legend row: one with a figure, or one that a
// cell holds.
bool ShiftShown(const RotaCheck& k, int s);

// The check of day 1..31, or null for a Sunday or holiday.
const DayCheck* CheckOfDay(const RotaCheck& k, int day);

// The counts whose most and fewest the check gives, in this order: the four
// shifts, the free day, Saturdays, Sundays and holidays, days worked, and
// minutes (only over workers with hours). Counts is a WorkerCheck or any
// record with the same fields.
enum Count { COUNT_FREE = NSHIFT, COUNT_SATURDAYS, COUNT_HOLIDAYS, COUNT_WORKED, COUNT_MINUTES, NCOUNT };
template <class Counts>
int CountOf(const Counts& w, int count) {
  switch (count) {
    case COUNT_FREE: return w.free_days;
    case COUNT_SATURDAYS: return w.saturdays;
    case COUNT_HOLIDAYS: return w.holidays_worked;
    case COUNT_WORKED: return w.working_days;
    case COUNT_MINUTES: return w.minutes;
    default: return w.shifts[count];
  }
}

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
