/*
 * Supplies the month names, the weekday abbreviations and the default team, and holds the two
 * rules of Staffing and Shifts too long for the header. DefaultTeam builds on DefaultStaffing and
 * DefaultShifts, which also serve alone. FitTo changes the figures in place; Successor only reads
 * the letters.
 */
#include "rota/core/month.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

const char* const stm[12] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                             "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
const char* const WEEKDAY_SHORT[7] = {"Lu", "Ma", "Me", "Gi", "Ve", "Sa", "Do"};

Staffing DefaultStaffing() {
  Staffing s;
  const int weekday[NSHIFT] = {7, 5, 3, 0}, saturday[NSHIFT] = {2, 2, 2, 0};
  std::memcpy(s.weekday, weekday, sizeof weekday);
  std::memcpy(s.saturday, saturday, sizeof saturday);
  return s;
}

Shifts DefaultShifts() {
  Shifts s;
  const char* const desc[NSHIFT + 1] = {"Orario  8:00-12:00", "Orario 12:00-16:00", "Orario 16:00-20:00",
                                        "Turno prolungato", "Giorno Libero"};
  const char letters[] = "ABCDL";
  for (int i = 0; i <= NSHIFT; ++i) {
    s.letter[i] = static_cast<unsigned char>(letters[i]);
    // strcpy checks no length, so a text may have at most MAXDESC (21) characters; the longest
    // here has 18.
    std::strcpy(s.desc[i], desc[i]);
  }
  return s;
}

Month DefaultTeam() {
  Month m;
  m.workers = 30;
  m.staffing = DefaultStaffing();
  m.shifts = DefaultShifts();
  for (int r = 0; r < MAXLAV; ++r) {
    // Named and blanked up to MAXLAV, not just to workers, so rows beyond the 30th are ready too.
    std::snprintf(m.row[r].nom, sizeof m.row[r].nom, "Lavoratore %d", r + 1);
    std::memset(m.row[r].tur, VUOTO, MAXGIO);
  }
  return m;
}

// A call takes at most one place from each kind of day: 7 5 3 0 with 14 workers becomes 7 5 2 0,
// and with 13 also needs a second call.
void Staffing::FitTo(int workers) {
  for (int* fig : {weekday, saturday}) {
    if (fig[0] + fig[1] + fig[2] + fig[3] <= workers) continue;
    int s = NSHIFT - 1;
    while (s > 0 && fig[s] == 0) --s;
    if (fig[s] > 0) --fig[s];
  }
}

unsigned char Shifts::Successor(unsigned char t, DayKind kind) const {
  if (t == letter[0]) return letter[1];
  if (t == letter[1]) return letter[2];
  if (t == letter[2]) return letter[3];
  // From here the day decides: after D come rest and blank on a holiday, blank alone on a
  // Saturday, free day and blank on a weekday.
  const unsigned char shift_d = letter[3], free = letter[FREE];
  const unsigned char rest = static_cast<unsigned char>(RIPOSO), blank = VUOTO;
  switch (kind) {
    case DayKind::Holiday:
      if (t == shift_d) return rest;
      if (t == rest) return blank;
      if (t == blank || t == free) return letter[0];
      break;
    case DayKind::Saturday:
      if (t == shift_d) return blank;
      if (t == blank || t == free) return letter[0];
      break;
    case DayKind::Weekday:
      if (t == shift_d) return free;
      if (t == free) return blank;
      if (t == blank) return letter[0];
      break;
  }
  return t;
}
