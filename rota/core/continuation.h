// Continuation of the rotation from the previous month's file (or the one of
// the month before it): fills the previous-month columns of the work table
// and reorders the two rotation orders so the new month starts after the
// last workers of the old one.
#pragma once

#include <optional>
#include <string>

#include "rota/core/month.h"

// The generation's work tables: one time line per worker (previous month,
// month, spill-over week) and the weekday and Saturday rotation orders.
struct WorkTables {
  char tt[MAXLAV][TTCOL];
  int tl[MAXLAV];
  int ts[MAXLAV];
};

// A file the continuation found but could not use.
struct DamagedFile {
  std::string name;  // "Dic2026.ORS"; empty when there is no such file
  std::string why;   // "damaged at line 3: ..."
};

// The month file the continuation of a month reads: the previous month's,
// else the one before it. Its month and year are those of its name (the
// file's own line 1 is read past). No month when neither is there or the one
// found does not read; then damaged names that one, and the development
// starts the rotation afresh.
struct PreviousMonth {
  std::optional<Month> month;
  DamagedFile damaged;
};
PreviousMonth ReadPreviousMonth(int month, int year);

// Fills the previous-month columns of w from previous and reorders w.tl and
// w.ts, which hold 0..current.workers-1, for the current month. A cell
// counts as worked when it holds neither the blank, the rest mark, the
// current free-day letter, nor a letter marked in away (null: none).
void Continue(const Month& previous, const Month& current, const bool* away, WorkTables& w);
