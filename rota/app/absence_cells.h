// Absences on the month grid: the right button cycles a worker's absence on
// a working day or a Saturday, and the grid of an undeveloped month shows
// the absences' letters.
#pragma once

#include <string>

#include "DATA/date.h"
#include "rota/core/absences.h"
#include "rota/core/month.h"

// A letter a kind can show in a cell: none of the shifts' letters, the
// blank or the rest mark.
bool KindLetterFree(const Shifts& shifts, unsigned char c);

// The letter that follows current on a right click: the kinds in the book's
// order whose letter can stand in a cell (no shift's, the blank or the rest
// mark), then none (0).
unsigned char NextAbsenceLetter(const AbsenceBook& book, const Shifts& shifts, unsigned char current);

// The worker's absence on day d becomes letter (0: none). A line covering
// more days is split around d; every other line stays as it was.
void SetAbsenceDay(AbsenceBook& book, const std::string& name, date d, unsigned char letter);

// Applies a right click on a cell of the grid: the book saved at once and
// the cell drawn again. In a developed month a cell holding a shift keeps
// it; an absence new on that day offers Copri.
void CheckAbsenceClick();

// The letter an undeveloped month's cell shows for visible row i, day j
// (from 0): the absence's letter, or the blank. Taken from the book read
// when the month was drawn.
char AbsenceShown(int row, int j);
// Whether a cell's letter is one of the book's kinds: drawn in
// ABSENCE_COLOUR, apart from the shifts.
bool AbsenceLetter(char c);
inline constexpr int ABSENCE_COLOUR = 13;  // LIGHTMAGENTA
// Reads the folder's book again for AbsenceShown, AbsenceLetter and
// AwayAtWork.
void RefreshAbsencesShown();
// The developed cell of row (of the list) and day j (from 0) holds a shift
// on a day the book has its worker away: the rule absent_worked, as the
// grid was last drawn.
bool AwayAtWork(int row, int j);
