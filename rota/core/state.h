// The shared state of the rota: one for the whole program, created at start
// and kept to the end, read and changed in place by the generation, the
// files and the screens. Three groups: the model (workers with their day
// cells, shift letters and descriptions, staffing figures), the month worked
// on with its two flags, and the generation's work tables. The screen's own
// state (NV, ini, pe, Today) lives in rota/app/screen.h.
#pragma once

#include "DATA/date.h"
#include "rota/core/model.h"

// The model.
extern lav L[MAXLAV];
extern int NT;  // workers in the list: L[0] to L[NT-1]

extern unsigned char turA, turB, turC, turD, turL;  // letters of the shifts and the free day
extern char DESC[5][MAXDESC + 1];                   // their descriptions

extern int NAL, NBL, NCL, NDL, NTL;  // workers a shift needs, Monday to Friday, and their total
extern int NAS, NBS, NCS, NDS, NTS;  // the same on Saturdays

// The month worked on and its flags.
extern unsigned char MesCor;
extern int AnnCor;
extern int SVI;                    // the cells hold a developed or loaded month
extern int SAL;                    // nothing is left unsaved

// The generation's work tables (Sviluppa, and DelTab that clears them).
extern char TT[MAXLAV][TTCOL];  // one time line per worker: previous month, month, spill-over week
extern int TS[MAXLAV];          // Saturday rotation order
extern int TL[MAXLAV];          // Monday-to-Friday rotation order

// NTL and NTS as the sums of their figures; every setter of figures calls it.
void SommaTotali();

// Blanks every cell of TT and of the 100 records; the table becomes
// undeveloped and unsaved. Names and NT stay.
void DelTab();

// The defaults of a start without a configuration: the figures, letters and
// descriptions, and every record named "Lavoratore n" (n from 1).
void Predefiniti();

// The state as the configuration loader leaves it without a file (the
// defaults, their totals, an empty table), the generation's orders zero and
// the month as it was: the ground every test starts from.
void ResetState();

// A cell holds a shift: neither blank, rest mark nor free day.
inline bool Lavorativo(char c) {
  return c != VUOTO && c != RIPOSO && static_cast<unsigned char>(c) != turL;
}
