// The month shown: the program's one month in memory, made at start with
// every value zero and kept to the end. One object holds it: the month as a
// value, the totals of its figures, whether it is saved, and the
// generation's work tables. The rota's names below are references into
// that object, so the screens' code reads with them; the core works on
// values, which shown_month.h takes from the object and puts into it. The
// screen's own state (NV, ini, pe, Today) lives in rota/app/screen.h.
#pragma once

#include "DATA/date.h"
#include "rota/core/continuation.h"
#include "rota/core/model.h"
#include "rota/core/month.h"

struct ShownMonth {
  Month month;             // MesCor, AnnCor, NT, the figures, the letters, DESC, L, SVI
  int weekday_total = 0;   // NTL
  int saturday_total = 0;  // NTS
  bool saved = false;      // SAL
  WorkTables work = {};    // TT, TL, TS
};
extern ShownMonth shown_month;

// The model.
extern lav (&L)[MAXLAV];
extern int& NT;  // workers in the list: L[0] to L[NT-1]

extern unsigned char &turA, &turB, &turC, &turD, &turL;  // letters of the shifts and the free day
extern char (&DESC)[NSHIFT + 1][MAXDESC + 1];            // their descriptions

extern int &NAL, &NBL, &NCL, &NDL, &NTL;  // workers a shift needs, Monday to Friday, and their total
extern int &NAS, &NBS, &NCS, &NDS, &NTS;  // the same on Saturdays

// The month worked on and its flags.
extern int& MesCor;  // 1..12
extern int& AnnCor;
extern bool& SVI;  // the cells hold a developed or loaded month
extern bool& SAL;  // nothing is left unsaved

// The generation's work tables (Sviluppa, and DelTab that clears them).
extern char (&TT)[MAXLAV][TTCOL];  // one time line per worker: previous month, month, spill-over week
extern int (&TS)[MAXLAV];          // Saturday rotation order
extern int (&TL)[MAXLAV];          // Monday-to-Friday rotation order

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
