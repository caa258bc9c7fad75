/*
 * Keeps the whole month in one object and binds the rota's short global names to its fields, so
 * writing through a name or through the object is the same write. The two weekday and Saturday
 * totals are stored apart from the figures and are right only after SommaTotali has run.
 */
#include "rota/core/state.h"

#include <cstring>

#include "rota/core/shown_month.h"

// Zero, as every global starts: no month, no year, nobody.
ShownMonth shown_month = {.month = {.month = 0, .year = 0}};

namespace {
constexpr Month& month = shown_month.month;
}  // namespace

lav (&L)[MAXLAV] = month.row;
int& NT = month.workers;

unsigned char &turA = month.shifts.letter[0], &turB = month.shifts.letter[1], &turC = month.shifts.letter[2],
              &turD = month.shifts.letter[3], &turL = month.shifts.letter[FREE];
char (&DESC)[NSHIFT + 1][MAXDESC + 1] = month.shifts.desc;

int &NAL = month.staffing.weekday[0], &NBL = month.staffing.weekday[1], &NCL = month.staffing.weekday[2],
    &NDL = month.staffing.weekday[3], &NTL = shown_month.weekday_total;
int &NAS = month.staffing.saturday[0], &NBS = month.staffing.saturday[1], &NCS = month.staffing.saturday[2],
    &NDS = month.staffing.saturday[3], &NTS = shown_month.saturday_total;

int& MesCor = month.month;
int& AnnCor = month.year;
bool& SVI = month.developed;
bool& SAL = shown_month.saved;

char (&TT)[MAXLAV][TTCOL] = shown_month.work.tt;
int (&TS)[MAXLAV] = shown_month.work.ts;
int (&TL)[MAXLAV] = shown_month.work.tl;

void SommaTotali() {
  NTL = month.staffing.WeekdayTotal();
  NTS = month.staffing.SaturdayTotal();
}

// Ends the rows with a zero byte after the blanks, so a time line and a worker's cells also read
// as strings.
void DelTab() {
  for (int r = 0; r < MAXLAV; ++r) {
    std::memset(TT[r], VUOTO, TTCOL - 1);
    TT[r][TTCOL - 1] = '\0';
    std::memset(L[r].tur, VUOTO, MAXGIO);
    L[r].tur[MAXGIO] = '\0';
  }
  SVI = false;
  SAL = false;
}

void Predefiniti() { ShowTeam(DefaultTeam()); }

// The zeroing of L wipes the names too, so Predefiniti has to come after it.
void ResetState() {
  std::memset(L, 0, sizeof L);
  std::memset(TS, 0, sizeof TS);
  std::memset(TL, 0, sizeof TL);
  Predefiniti();
  SommaTotali();
  DelTab();
}
