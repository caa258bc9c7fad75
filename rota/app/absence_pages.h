// The two small windows the "Assenze" window opens over itself.
#pragma once

#include <vector>

#include "rota/core/absences.h"

// "Aggiungi": the first and last day (the last may lie in a later month)
// and the kind of a new absence of the worker named name, whose first day
// is proposed as first. False when it was cancelled.
bool AskAbsence(const char* name, date first, const AbsenceBook& book, Absence* out);

// "Tipi": the book's kinds edited, at most KIND_ROWS of them. False when it
// was cancelled or the book has more kinds than the window shows.
inline constexpr int KIND_ROWS = 8;
bool AskKinds(const AbsenceBook& book, std::vector<AbsenceKind>* out);
