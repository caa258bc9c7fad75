// "Copri": a developed month mended for the absences of its book, for a
// sick day after the rota is out. Only the absent cells and their
// substitutes change.
//
// For each absence (not request) on a staffed day of the month (a weekday,
// a Saturday, a Sunday or holiday with figures of Regole.txt), in calendar
// order and by row within a day:
// - a cell holding a shift takes the absence letter, and a present worker
//   whose cell that day is blank takes the shift: one for whom it breaks no
//   rule of the rules' table that Copri holds to (rest, runs, shifts and
//   weekdays the worker does not do, contract maxima), the one with the
//   fewest working days in the month as it stands (ties: the lower row); on
//   a Saturday, one who has or can get the week's free day before one who
//   cannot. A Saturday substitute gets the free day on the first blank
//   Monday to Friday of that week within the month, when there is one. With
//   nobody to take it the shift stays a hole, which the check reports;
// - a cell holding the free day or a blank just takes the absence letter.
#pragma once

#include <string>
#include <vector>

#include "rota/core/absences.h"
#include "rota/core/month.h"
#include "rota/core/rules/limits.h"

struct CoverChange {
  int day = 0;                 // 1..31
  int row = 0;                 // the worker away
  unsigned char letter = 0;    // the absence letter the cell now holds
  unsigned char was = 0;       // what the cell held: a shift, the free day or the blank
  bool shift = false;          // was is a shift, to be covered
  int substitute = -1;         // the row that took the shift; -1 when nobody could
  int free_day = 0;            // the substitute's free day for a Saturday, 0 for none
  bool saturday_unfree = false;  // the substitute works the Saturday without a free day in its week
};

struct CoverResult {
  Month month;
  int covered = 0;    // shifts a substitute took
  int uncovered = 0;  // shifts left as holes
  int saturdays_unfree = 0;  // Saturdays a substitute took without the week's free day
  std::vector<CoverChange> changes;
};

// The month covered for the book's absences; with `only`, for the days of
// that one absence alone (the rest of the book still says who is away).
// previous is the month before (for rests and runs that start there),
// limits the team's (null: a team without Regole.txt). An undeveloped
// month, or a book with a blocking notice, comes back as it is with no
// changes.
CoverResult Cover(const Month& month, const AbsenceBook& book, const Absence* only = nullptr,
                  const Month* previous = nullptr, const MonthLimits* limits = nullptr);

// "N turni coperti, M scoperti" ("1 turno coperto", "1 scoperto").
std::string CoverSummary(const CoverResult& result);
// "2 sabati senza L" for the Saturdays taken without the free day, or empty.
std::string CoverSaturdays(const Month& month, const CoverResult& result);

// What Copri did, a line each (code page 437), in calendar order: the
// summary; each shift handed on, "Ma 09 Luca Romano M -> Giulia Ferri", with
// a Saturday substitute's free day under it ("  Giulia Ferri L Lu 04") or
// its lack ("  Giulia Ferri senza L"); each free day or blank that took the
// absence, "Me 10 Luca Romano L -> F"; then the holes left, "Scoperti:" and
// "Gi 11 Luca Romano M".
std::vector<std::string> CoverLines(const CoverResult& result);

// One change in a line (code page 437), as the command line lists them:
// "05/02/2027 Mario Rossi: A -> M, Anna Bianchi takes A".
std::string CoverChangeText(const Month& month, const CoverChange& change);
