#include "rota/core/state.h"

#include <cstring>

lav L[MAXLAV];
char TT[MAXLAV][TTCOL];
int TS[MAXLAV];
int TL[MAXLAV];

int NT;
int NAL, NBL, NCL, NDL, NTL;
int NAS, NBS, NCS, NDS, NTS;

unsigned char turA, turB, turC, turD, turL;
char DESC[5][MAXDESC + 1];

date Today;
unsigned char MesCor;
int AnnCor;
const char* const stm[12] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                             "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};

int NV;
int ini;
int pe;
int SVI;
int SAL;

void SommaTotali() {
  NTL = NAL + NBL + NCL + NDL;
  NTS = NAS + NBS + NCS + NDS;
}

void DelTab() {
  for (int r = 0; r < MAXLAV; ++r) {
    std::memset(TT[r], VUOTO, TTCOL - 1);
    TT[r][TTCOL - 1] = '\0';
    std::memset(L[r].tur, VUOTO, MAXGIO);
    L[r].tur[MAXGIO] = '\0';
  }
  SVI = 0;
  SAL = 0;
}
