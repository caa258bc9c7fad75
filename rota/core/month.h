// A month as a value: what the core reads, takes and gives back. The month
// shown (state.h) holds one, taken and given in one place (shown_month.h);
// everything else works on a Month.
#pragma once

#include "DATA/date.h"
#include "rota/core/model.h"

// The workers each shift needs: on a Monday-to-Friday working day, and on
// a Saturday that is not a holiday. Sundays and holidays need nobody.
struct Staffing {
  int weekday[NSHIFT] = {};   // NAL, NBL, NCL, NDL
  int saturday[NSHIFT] = {};  // NAS, NBS, NCS, NDS

  int WeekdayTotal() const { return weekday[0] + weekday[1] + weekday[2] + weekday[3]; }     // NTL
  int SaturdayTotal() const { return saturday[0] + saturday[1] + saturday[2] + saturday[3]; }  // NTS
  // The figures of a kind of day; all zero for a holiday.
  const int* For(DayKind kind) const {
    static constexpr int none[NSHIFT] = {};
    return kind == DayKind::Weekday ? weekday : kind == DayKind::Saturday ? saturday : none;
  }
  // After the team shrank to workers: each kind of day that now needs more
  // workers than there are gives up one, the last figure above 0 from D
  // back to A.
  void FitTo(int workers);
  bool operator==(const Staffing&) const = default;
};

// The letters of the four shifts and the free day, and their descriptions.
struct Shifts {
  unsigned char letter[NSHIFT + 1] = {};   // turA, turB, turC, turD, turL
  char desc[NSHIFT + 1][MAXDESC + 1] = {};  // DESC

  // The shift 0..3 whose letter a cell holds, or -1 (the first letter that
  // matches wins when two are alike).
  int ShiftOf(char cell) const {
    for (int s = 0; s < NSHIFT; ++s)
      if (static_cast<unsigned char>(cell) == letter[s]) return s;
    return -1;
  }
  bool IsFree(char cell) const { return static_cast<unsigned char>(cell) == letter[FREE]; }
  // A cell that counts as worked: neither blank, rest mark nor free day.
  bool Working(char cell) const { return cell != VUOTO && cell != RIPOSO && !IsFree(cell); }
  // The next value of a clicked cell on a day of that kind: A, B, C, D,
  // then the free day, the rest mark or a blank as the day allows, and A
  // again. Values not in the cycle stay as they are.
  unsigned char Successor(unsigned char cell, DayKind kind) const;
};

Staffing DefaultStaffing();  // 7 5 3 0 and 2 2 2 0
Shifts DefaultShifts();      // A B C D L, "Orario  8:00-12:00" ... "Giorno Libero"

struct Month {
  int month = 1;  // 1..12
  int year = 2000;
  // Rows in use, 0..MAXLAV: whatever makes a month (the file readers,
  // MonthShown) takes it into range, so nothing that takes one needs to.
  int workers = 0;
  Staffing staffing = {};
  Shifts shifts = {};
  lav row[MAXLAV] = {};
  bool developed = false;  // the cells hold a development or a loaded month

  date First() const { return {static_cast<short>(year), 1, static_cast<unsigned char>(month)}; }
  // Day d (1..31; a larger d runs into the next month, as the calendar counts).
  date Day(int d) const { return {static_cast<short>(year), static_cast<unsigned char>(d), static_cast<unsigned char>(month)}; }
  int Days() const { return lunmes(First()); }
};

// The team of a start without a configuration: 30 workers, the default
// figures, letters and descriptions, every record named "Lavoratore n" (n
// from 1) with blank cells.
Month DefaultTeam();
