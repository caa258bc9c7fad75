// A month as the optimiser's model, and a roster back as the month: every
// hard rule of the rules' table (rota/core/rules) as its row's constraints,
// over the limits of Regole.txt, the absences and requests of the book and
// the month before (runs and rests across its last day); the figures, the
// requests, the cells of a published month and fairness over the year's
// months before it as weighed parts; and the cells to keep: in a month not
// yet developed every cell the planner set, in a developed one every cell
// before the day the re-plan starts.
#pragma once

#include <vector>

#include "rota/core/absences.h"
#include "rota/core/month.h"
#include "rota/core/rules/limits.h"
#include "rota/plan/model.h"

namespace plan {

// The weights of the soft parts, in their order.
struct Weights {
  int under = 1000;     // a worker missing from a figure
  int over = 300;       // a worker more than a figure
  int request = 50;     // a request of the book not honoured
  int change = 20;      // a cell of the published month changed
  int spread = 5;       // a unit of a fairness spread
  int continuity = 1;   // a shift other than the worker's usual one
};

struct MonthInputs {
  Month month;                         // its cells: the planner's pins, or the published month
  const Month* previous = nullptr;     // the month before, when its file is there (row r is worker r)
  const AbsenceBook* book = nullptr;   // absences and requests
  const MonthLimits* limits = nullptr; // Regole.txt's for the month (null: the defaults)
  std::vector<Month> year;             // the months of the year before this one that have files
  int from_day = 0;                    // a developed month: cells before this day (1..) are kept
  Weights weights;
};

struct MonthModel {
  Model model;
  Month month;  // the month as given
  int from_day = 0;
  std::vector<unsigned char> away;     // [cell]: the absence or request letter of the day, 0 none
  std::vector<uint8_t> kept;           // [cell]: the cell stays as it was
  std::vector<DayKind> kind;           // of each day
  std::vector<int> saturdays;          // the limits that give a worked Saturday its free weekday
};

MonthModel BuildMonthModel(const MonthInputs& in);

// The month's cells as a roster (a hint to start from).
Roster RosterOf(const MonthModel& mm);
// The month with the roster written in, developed.
Month MonthOf(const MonthModel& mm, const Roster& r);

}  // namespace plan
