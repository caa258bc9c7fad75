// The one place where the month shown meets the program's globals (state.h):
// the month as a value taken from them, and a value put into them. Nothing
// else in the core reads the globals to learn the month.
#pragma once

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
