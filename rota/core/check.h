// The rota check: how the month as it stands meets its staffing figures and
// how evenly the shifts fall across the workers, for a month given as a
// value.
#pragma once

#include "rota/core/month.h"

struct WorkerCheck {
  int shifts[NSHIFT] = {};  // days on each shift, as lettered now
  int free_days = 0;        // cells holding the free-day letter
  int saturdays = 0;        // Saturdays (not holidays) with a shift
  int working_days = 0;     // days with a shift
  int longest_run = 0;      // consecutive days with a shift; anything else ends a run
};

// One checked day: a weekday or a Saturday that is not a holiday.
struct DayCheck {
  int day = 0;               // 1..31
  bool saturday = false;     // the Saturday figures apply, else the weekday ones
  int staffed[NSHIFT] = {};  // workers on each shift that day
  int needed[NSHIFT] = {};   // the figure of each shift for that kind of day
  bool short_staffed = false;  // some shift has fewer workers than its figure
  bool over_staffed = false;   // some shift has more workers than its figure
};

struct RotaCheck {
  bool developed = false;  // false: the month holds no development to check
  int month = 0, year = 0, days = 0;
  int workers = 0;
  bool active[NSHIFT] = {};  // a weekday or Saturday figure of the shift is above zero
  WorkerCheck worker[MAXLAV];
  int ndays = 0;  // entries of day, in calendar order
  DayCheck day[MAXGIO];
  int spread[NSHIFT] = {};  // highest minus lowest count of each shift across workers
  int saturday_spread = 0;  // the same for Saturdays worked
  int nshort = 0, nover = 0;
  int short_days[MAXGIO] = {};  // day numbers, in calendar order
  int over_days[MAXGIO] = {};
};

// The check of month m.
RotaCheck CheckMonth(const Month& m);

// A shift worth a column or a legend row: one with a figure, or one that a
// cell holds.
bool ShiftShown(const RotaCheck& k, int s);

// The check of day 1..31, or null for a Sunday or holiday.
const DayCheck* CheckOfDay(const RotaCheck& k, int day);
