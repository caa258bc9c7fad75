// The month shown (state.h) as values: the month taken from its object and
// put into it, and the program's commands on it (read a month file or the
// configuration into it, write it, develop it), made of the core's value
// functions. Nothing else in the core touches the month shown.
#pragma once

#include "rota/core/absences.h"
#include "rota/core/config_file.h"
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

// The month shown with all MAXLAV records, those past NT as they stay
// behind: the team a larger NT takes its names from.
Month TeamShown();

// The team of m into the month shown: NT, the figures (NTL and NTS follow),
// the letters, DESC and the names of all MAXLAV records. The month, the
// cells and the flags stay.
void ShowTeam(const Month& m);

// The month files (month_file.h) read into the month shown and written
// from it. Reads the file fg into the month shown: its month, year, workers,
// figures and rows; the letters, descriptions and SVI stay. Nothing changes
// when it fails.
Status LoadMonthFile(const char* fg);
// LoadMonthFile: 1 when the file was read into the state, 0 when not.
int LeggiFile(const char* fg);
// WriteMonthFile of the month shown: 1 when it was written whole, 0 when not.
int ScriviFile(const char* fg);

// The configuration (config_file.h) read into the month shown and written
// from it. LoadOptions: the defaults, the table cleared, the file path (the
// folder's configuration unless told) laid over the defaults when there is
// one, the totals computed.
void LoadOptions(const char* path = CONFIG_FILE);
// LoadOptions, saying what it found, or why a file that is there could not
// be read. The defaults stand for a file that cannot be read or is damaged.
Result<ConfigFound> LoadConfiguration(const char* path = CONFIG_FILE);
// WriteConfiguration of the values shown: 1 when written whole, 0 when not.
int SaveOptions();

// Develops the month shown (MesCor, AnnCor, NT, L ...) with the previous
// month's file of the working folder, and the book's absences when given.
// Leaves the table developed and unsaved and the work tables in TT, TL, TS.
// With the book, gives the previous month's file when it was there but did
// not read (the rotation then started afresh), for the caller to say.
void Sviluppa(int cond);
DamagedFile Sviluppa(int cond, const AbsenceBook& book);
