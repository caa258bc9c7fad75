// Copri on the main screen: what it did to the month, shown and marked.
#pragma once

#include "rota/core/absences.h"
#include "rota/core/cover.h"

// Copri on month m with the month before it and the folder's Regole.txt;
// `only` as for Cover.
CoverResult CoverMonth(const Month& m, const AbsenceBook& book, const Absence* only = nullptr);

// Puts Copri's month on screen (unsaved when it changed), marks the cells
// it changed until the next change, and shows its lines in the viewer.
void ShowCover(const CoverResult& r);

// An absence just written to the book, in a developed month: when some of
// its working days hold a shift of that worker, asks "Copri" for them. Si
// covers those days as Copri does; No leaves the shifts where they are,
// marked on the grid as worked by someone away.
void OfferCover(const AbsenceBook& book, const Absence& a);
