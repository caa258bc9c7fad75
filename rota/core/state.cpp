#include "rota/core/state.h"

#include <cstring>

#include "rota/core/shown_month.h"

lav L[MAXLAV];
int NT;

unsigned char turA, turB, turC, turD, turL;
char DESC[5][MAXDESC + 1];

int NAL, NBL, NCL, NDL, NTL;
int NAS, NBS, NCS, NDS, NTS;

unsigned char MesCor;
int AnnCor;
int SVI;
int SAL;

char TT[MAXLAV][TTCOL];
int TS[MAXLAV];
int TL[MAXLAV];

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

void Predefiniti() { ShowTeam(DefaultTeam()); }

void ResetState() {
  std::memset(L, 0, sizeof L);
  std::memset(TS, 0, sizeof TS);
  std::memset(TL, 0, sizeof TL);
  Predefiniti();
  SommaTotali();
  DelTab();
}
