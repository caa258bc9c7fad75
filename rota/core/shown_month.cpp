#include "rota/core/shown_month.h"

#include <algorithm>
#include <cstring>

#include "rota/core/generation.h"
#include "rota/core/state.h"

namespace {

int* const kWeekday[NSHIFT] = {&NAL, &NBL, &NCL, &NDL};
int* const kSaturday[NSHIFT] = {&NAS, &NBS, &NCS, &NDS};
unsigned char* const kLetter[NSHIFT + 1] = {&turA, &turB, &turC, &turD, &turL};

DamagedFile DevelopShown(int cond, const AbsenceBook* book) {
  if (NT < 1 || NT > MAXLAV) return {};
  const Month shown = MonthShown();
  const PreviousMonth read = ReadPreviousMonth(shown.month, shown.year);
  const std::optional<Month>& previous = read.month;
  WorkTables w;
  std::copy(TL, TL + MAXLAV, w.tl);
  std::copy(TS, TS + MAXLAV, w.ts);
  const Month out = Develop(shown, cond, previous ? &*previous : nullptr, book, &w);
  DelTab();
  ShowMonth(out);
  std::memcpy(TT, w.tt, sizeof TT);
  std::copy(w.tl, w.tl + MAXLAV, TL);
  std::copy(w.ts, w.ts + MAXLAV, TS);
  return read.damaged;
}

}  // namespace

Staffing StaffingShown() {
  Staffing s;
  for (int i = 0; i < NSHIFT; ++i) {
    s.weekday[i] = *kWeekday[i];
    s.saturday[i] = *kSaturday[i];
  }
  return s;
}

Shifts ShiftsShown() {
  Shifts s;
  for (int i = 0; i <= NSHIFT; ++i) {
    s.letter[i] = *kLetter[i];
    std::memcpy(s.desc[i], DESC[i], sizeof s.desc[i]);
    s.desc[i][MAXDESC] = '\0';
  }
  return s;
}

void SetStaffingShown(const Staffing& s) {
  for (int i = 0; i < NSHIFT; ++i) {
    *kWeekday[i] = s.weekday[i];
    *kSaturday[i] = s.saturday[i];
  }
  SommaTotali();
}

void SetShiftsShown(const Shifts& s) {
  for (int i = 0; i <= NSHIFT; ++i) {
    *kLetter[i] = s.letter[i];
    std::memcpy(DESC[i], s.desc[i], sizeof DESC[i]);
  }
}

date DayShown(int d) { return {static_cast<short>(AnnCor), static_cast<unsigned char>(d), MesCor}; }

Month MonthShown() {
  Month m;
  m.month = MesCor;
  m.year = AnnCor;
  m.workers = std::clamp(NT, 0, MAXLAV);
  m.staffing = StaffingShown();
  m.shifts = ShiftsShown();
  std::copy(L, L + m.workers, m.row);
  m.developed = SVI != 0;
  return m;
}

void ShowMonth(const Month& m) {
  MesCor = static_cast<unsigned char>(m.month);
  AnnCor = m.year;
  NT = std::clamp(m.workers, 0, MAXLAV);
  SetStaffingShown(m.staffing);
  SetShiftsShown(m.shifts);
  std::copy(m.row, m.row + NT, L);
  SVI = m.developed ? 1 : 0;
}

void ShowTeam(const Month& m) {
  NT = std::clamp(m.workers, 0, MAXLAV);
  SetStaffingShown(m.staffing);
  SetShiftsShown(m.shifts);
  for (int r = 0; r < MAXLAV; ++r) std::memcpy(L[r].nom, m.row[r].nom, sizeof L[r].nom);
}

void Sviluppa(int cond) { DevelopShown(cond, nullptr); }

DamagedFile Sviluppa(int cond, const AbsenceBook& book) { return DevelopShown(cond, &book); }
