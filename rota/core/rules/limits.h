// The limits the rules hold a month to: the team's and each worker's, as
// the folder's Regole.txt sets them for one month (team_rules.h reads the
// file). Default-made, every limit is the one a team without the file has.
#pragma once

#include <cstdint>

#include "rota/core/model.h"

inline constexpr int NO_LIMIT = 1 << 20;

// The fewest and the most of a count, both included.
struct CountRange {
  int low = 0, high = NO_LIMIT;
  bool Any() const { return low > 0 || high < NO_LIMIT; }
  bool operator==(const CountRange&) const = default;
};

struct WorkerLimits {
  std::uint8_t shifts = 0x0F;  // bit s: the worker may do shift s (0..3)
  std::uint8_t never = 0;      // bit w: weekday w (0 Monday .. 6 Sunday) never worked
  CountRange days;                   // days worked in the month
  CountRange minutes;                // minutes of the shifts whose descriptions give hours
  CountRange shift[NSHIFT];          // days on each shift in the month
  int most_run = 0, fewest_run = 0, fewest_free = 0;  // 0: the team's
  int most_weekends = NO_LIMIT;  // weekends (Saturday or Sunday) worked
  bool operator==(const WorkerLimits&) const = default;
};

struct MonthLimits {
  int rest = 11 * 60;     // fewest minutes between the end of a shift and the start of the next
  int most_run = 6;       // most days worked in a row
  int fewest_run = 1;     // fewest days worked in a row (1: no rule)
  int fewest_free = 1;    // fewest free days in a row between two runs (1: no rule)
  bool saturday_free_day = true;  // a worked Saturday earns a free weekday in its week
  bool sundays_staffed = false;   // Sundays and holidays have figures of their own
  int sunday[NSHIFT] = {};        // those figures
  std::uint32_t holidays = 0;     // bit d-1: day d of the month is an extra holiday
  WorkerLimits worker[MAXLAV];

  int MostRun(int r) const { return worker[r].most_run > 0 ? worker[r].most_run : most_run; }
  int FewestRun(int r) const { return worker[r].fewest_run > 0 ? worker[r].fewest_run : fewest_run; }
  int FewestFree(int r) const { return worker[r].fewest_free > 0 ? worker[r].fewest_free : fewest_free; }
  bool ExtraHoliday(int day) const { return day >= 1 && day <= MAXGIO && (holidays >> (day - 1) & 1u); }
};

// The limits of a team without Regole.txt.
const MonthLimits& DefaultLimits();
