// The shared state of the rota: workers with their day cells, the shift
// letters and descriptions, the staffing figures, the month worked on, the
// list's scroll state, the two table flags and the generation's work tables.
// One state for the whole program, created at start and kept to the end.
#pragma once

#include "DATA/date.h"

constexpr int MAXLAV = 100;    // workers in the list
constexpr int MAXNOM = 16;     // characters of a name
constexpr int MAXGIO = 31;     // day cells of a worker
constexpr int MAXVIS = 17;     // worker rows on screen
constexpr int MAXDESC = 21;    // characters of a shift description
constexpr int MAXFIG = 50;     // a staffing figure
constexpr int TTCOL = 70;      // columns of a work-table row, terminator included

constexpr char RIPOSO = '\xB0';  // rest mark of Sundays and holidays
constexpr char VUOTO = ' ';      // no assignment

struct lav {
  char nom[MAXNOM + 1];  // without trailing blanks
  char tur[MAXGIO + 1];  // tur[d-1] is day d; tur[31] always the terminator
};

extern lav L[MAXLAV];
extern char TT[MAXLAV][TTCOL];  // one time line per worker: previous month, month, spill-over week
extern int TS[MAXLAV];          // Saturday rotation order
extern int TL[MAXLAV];          // Monday-to-Friday rotation order

extern int NT;
extern int NAL, NBL, NCL, NDL, NTL;
extern int NAS, NBS, NCS, NDS, NTS;

extern unsigned char turA, turB, turC, turD, turL;
extern char DESC[5][MAXDESC + 1];

extern date Today;
extern unsigned char MesCor;
extern int AnnCor;
extern const char* const stm[12];

extern int NV;
extern int ini;
extern int pe;
extern int SVI;
extern int SAL;

// NTL and NTS as the sums of their figures; every setter of figures calls it.
void SommaTotali();

// Blanks every cell of TT and of the 100 records; the table becomes
// undeveloped and unsaved. Names and NT stay.
void DelTab();

// A cell holds a shift: neither blank, rest mark nor free day.
inline bool Lavorativo(char c) {
  return c != VUOTO && c != RIPOSO && static_cast<unsigned char>(c) != turL;
}
