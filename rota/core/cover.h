// "Copri": a developed month mended for the absences of its book, for a
// sick day after the rota is out. Only the absent cells and their
// substitutes change.
//
// For each absence (not request) on a Monday-to-Friday working day or a
// Saturday of the month, in calendar order and by row within a day:
// - a cell holding a shift takes the absence letter, and the present worker
//   whose cell that day is blank and who has the fewest working days in the
//   month as it stands (ties: the lower row) takes the shift; never one for
//   whom it leaves less than 11 hours of rest after the previous day's shift
//   or before the next day's, inside the month, where both descriptions give
//   hours. A Saturday substitute also gets the free day on the first blank
//   Monday to Friday of that week within the month, when there is one. With
//   nobody to take it the shift stays a hole, which the check reports;
// - a cell holding the free day or a blank just takes the absence letter.
#pragma once

#include <string>
#include <vector>

#include "rota/core/absences.h"
#include "rota/core/month.h"

struct CoverChange {
  int day = 0;                 // 1..31
  int row = 0;                 // the worker away
  unsigned char letter = 0;    // the absence letter the cell now holds
  unsigned char was = 0;       // what the cell held: a shift, the free day or the blank
  bool shift = false;          // was is a shift, to be covered
  int substitute = -1;         // the row that took the shift; -1 when nobody could
  int free_day = 0;            // the substitute's free day for a Saturday, 0 for none
};

struct CoverResult {
  Month month;
  int covered = 0;    // shifts a substitute took
  int uncovered = 0;  // shifts left as holes
  std::vector<CoverChange> changes;
};

// The month covered for the book's absences; with `only`, for the days of
// that one absence alone (the rest of the book still says who is away). An
// undeveloped month, or a book with a blocking notice, comes back as it is
// with no changes.
CoverResult Cover(const Month& month, const AbsenceBook& book, const Absence* only = nullptr);

// "N turni coperti, M scoperti" ("1 turno coperto", "1 scoperto").
std::string CoverSummary(const CoverResult& result);

// What Copri did, a line each (code page 437), in calendar order: the
// summary; each shift handed on, "Ma 09 Luca Romano M -> Giulia Ferri", with
// a Saturday substitute's free day under it ("  Giulia Ferri L Lu 04"); each
// free day or blank that took the absence, "Me 10 Luca Romano L -> F"; then
// the holes left, "Scoperti:" and "Gi 11 Luca Romano M".
std::vector<std::string> CoverLines(const CoverResult& result);

// One change in a line (code page 437), as the command line lists them:
// "05/02/2027 Mario Rossi: A -> M, Anna Bianchi takes A".
std::string CoverChangeText(const Month& month, const CoverChange& change);
