// The one place where the month shown meets the program's globals (state.h):
// the month as a value taken from them, a value put into them, and the
// commands that work on the month shown through the core's values. Nothing
// else in the core reads the globals to learn the month.
#pragma once

#include "rota/core/absences.h"
#include "rota/core/continuation.h"
#include "rota/core/month.h"

// The figures, letters and descriptions in force.
Staffing StaffingShown();
Shifts ShiftsShown();
void SetStaffingShown(const Staffing& s);  // NTL and NTS follow
void SetShiftsShown(const Shifts& s);

// Day d of the month shown (1..31; a larger d runs into the next month).
date DayShown(int d);

// MesCor, AnnCor, NT (taken into 0..100), the figures, the letters, DESC,
// the first NT records of L and SVI.
Month MonthShown();

// The value into the same globals; NTL and NTS follow, SAL is left to the
// caller. Records past m.workers keep what they held.
void ShowMonth(const Month& m);

// The team of m into the globals: NT, the figures (NTL and NTS follow),
// the letters, DESC and the names of all MAXLAV records. The month, the
// cells and the flags stay.
void ShowTeam(const Month& m);

// Develops the month shown (MesCor, AnnCor, NT, L ...) with the previous
// month's file of the working folder, and the book's absences when given.
// Leaves the table developed and unsaved and the work tables in TT, TL, TS.
// With the book, gives the previous month's file when it was there but did
// not read (the rotation then started afresh), for the caller to say.
void Sviluppa(int cond);
DamagedFile Sviluppa(int cond, const AbsenceBook& book);
