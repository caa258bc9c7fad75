// What a rule says to the optimiser: the few kinds of constraint the rules
// need, on the month's cells, each cell read as "row r works shift s on day
// d". The optimiser's model implements it (rota/plan); a row's constrain
// function calls it with what its rule asks of the month (MonthFacts gives
// the month before's days, the absences and the limits), and whether the
// row is hard says whether the model may break what it is told for a cost.
#pragma once

#include <span>

// ANY_SHIFT in a cell: any of the four shifts, so the cell counts a day
// worked.
inline constexpr int ANY_SHIFT = -1;

struct CellRef {
  int row = 0;
  int day = 1;             // 1..days of the month
  int shift = ANY_SHIFT;   // 0..3, or ANY_SHIFT
};

// A cell of a weighted count: weight 1 counts a day, a shift's minutes count
// hours.
struct Term {
  CellRef cell;
  int weight = 1;
};

// A run's limits for one row, and what the month before leaves at day 1.
struct RunLimits {
  int most = 0;         // most days worked in a row; 0: no limit
  int fewest = 1;       // fewest days worked in a row (1: no rule)
  int fewest_free = 1;  // fewest days not worked in a row between two runs (1: no rule)
  int worked_before = 0;  // days worked in a row up to the last day of the month before
  int free_before = 0;    // days not worked in a row up to it (0 when worked_before > 0)
  // The run, or the break, going on at day 1 is held to no fewest: an
  // absence of the month before lies on the day before the run or among the
  // break's days, or its start is not known.
  bool run_open = false;
  bool break_open = false;
};

class ConstraintSink {
 public:
  virtual ~ConstraintSink() = default;

  // The cell may not be worked (ANY_SHIFT: no shift at all that day).
  virtual void Forbid(CellRef cell) = 0;
  // The weighted count of the cells lies within [low, high].
  virtual void Bound(std::span<const Term> terms, int low, int high) = 0;
  // Not both: first worked and then next (on a later day) worked.
  virtual void ForbidPair(CellRef first, CellRef next) = 0;
  // The days row works, taken in a row from day 1 to the month's end, keep
  // to limits, those of the month before counted; a run or a break still
  // going at the month's end, or one the limits say is open at day 1, is
  // not held to a fewest. A break of the month before that day 1 ends is.
  virtual void BoundRuns(int row, const RunLimits& limits) = 0;
  // At most high of the groups have a worked cell (a weekend is a group).
  virtual void BoundGroups(std::span<const std::span<const CellRef>> groups, int high) = 0;
};
