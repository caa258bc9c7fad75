// What every rule reads of a month: what each cell is (a shift, the free
// day, an absence, a request, the rest mark, a blank, a letter nobody
// knows), the hours of each shift, the rest between two shifts, which days
// are holidays (the extra ones of Regole.txt too) and which are staffed,
// and the month before's last days, for runs and rests that start there.
#pragma once

#include "DATA/date.h"
#include "rota/core/absences.h"
#include "rota/core/month.h"
#include "rota/core/rules/limits.h"
#include "rota/core/shift_hours.h"

enum class CellKind : unsigned char { Blank, Shift, Free, Rest, Absence, Request, Unknown };

// The kinds of the book's letters for a month's shifts: 1 an absence, 2 a
// request, 0 for every letter that is no kind or is taken by a shift, the
// free day, the blank or the rest mark.
void KindsOfLetters(const Shifts& shifts, const AbsenceBook* book, unsigned char kinds[256]);

// What a cell holding c is, with kinds from KindsOfLetters.
CellKind KindOfCell(unsigned char c, const Shifts& shifts, const unsigned char kinds[256]);

inline constexpr int NO_REST = 1 << 20;  // no rest to speak of: a shift without hours, or none before

class MonthFacts {
 public:
  // The facts of m, with the month before it (row r is worker r, its cells
  // read with m's letters) when there is one, the book's kinds and
  // absences, and the limits the rules hold m to (null: the defaults).
  // m, the book and the limits must outlive the facts.
  MonthFacts(const Month& m, const Month* previous, const AbsenceBook* book, const MonthLimits* limits);

  const Month& month() const { return m_; }
  const MonthLimits& limits() const { return limits_; }
  int days() const { return days_; }
  int workers() const { return workers_; }
  // The month before was there: its last days are known.
  bool previous() const { return before_ > 0; }
  // The earliest day whose cells are known: 1 - the days of the month
  // before, or 1 without it.
  int first_known() const { return 1 - before_; }

  // Days 1..days().
  DayKind Kind(int d) const { return kind_[d - 1]; }        // an extra holiday is a holiday
  bool Holiday(int d) const { return kind_[d - 1] == DayKind::Holiday; }
  bool Staffed(int d) const { return staffed_[d - 1]; }     // the day has figures
  int Needed(int d, int s) const { return needed_[d - 1][s]; }
  int Weekday(int d) const { return (weekday1_ + d - 1) % 7; }  // 0 Monday .. 6 Sunday

  // Day d's cells are known: a day of the month, or of the month before
  // when it is there. A rule whose break may lie in days not known is not
  // judged there (a run, a break, a Saturday's free day).
  bool Known(int d) const { return d >= 1 - before_ && d <= days_; }
  // Cells of days first_known()..days(); unknown days read as blanks.
  CellKind KindAt(int r, int d) const { return Known(d) ? cell_[r][d + TAIL].kind : CellKind::Blank; }
  int ShiftAt(int r, int d) const { return Known(d) ? cell_[r][d + TAIL].shift : -1; }
  bool Works(int r, int d) const { return ShiftAt(r, d) >= 0; }
  unsigned char LetterAt(int r, int d) const;
  // The letter of the book's absence or request of row r on day d of the
  // month (the first line that covers it), 0 where none.
  unsigned char Booked(int r, int d) const { return d >= 1 && d <= days_ ? booked_[r][d - 1] : 0; }
  // The letter of the book's request of row r on day d of the month, also
  // where an absence covers the day too; 0 where none.
  unsigned char Requested(int r, int d) const { return d >= 1 && d <= days_ ? requested_[r][d - 1] : 0; }
  // The book gives row r an absence (not a request) on day d.
  bool Away(int r, int d) const { return kinds_[Booked(r, d)] == 1; }
  // 1 absence, 2 request, 0: no kind.
  int KindOfLetter(unsigned char c) const { return kinds_[c]; }
  const unsigned char* kinds() const { return kinds_; }

  // Shifts' hours, from their descriptions.
  bool Timed(int s) const { return timed_[s]; }
  bool hours_known() const { return timed_[0] || timed_[1] || timed_[2] || timed_[3]; }
  int Length(int s) const { return timed_[s] ? hours_[s].end - hours_[s].start : 0; }
  // The minutes between shift a on day da and shift b on a later day db,
  // or NO_REST when either gives no hours.
  int Rest(int a, int da, int b, int db) const {
    if (a < 0 || b < 0 || !timed_[a] || !timed_[b]) return NO_REST;
    return (db - da) * 1440 + hours_[b].start - hours_[a].end;
  }
  // The rest before shift s of row r on day d, from the shift before it:
  // the last day worked before d (NO_REST when there is none known or a
  // description gives no hours).
  int RestBefore(int r, int d, int s) const;
  // The rest after shift s of row r on day d, until the next day worked in
  // the month.
  int RestAfter(int r, int d, int s) const;

  // The month's counts of row r, kept as cells change.
  int DaysWorked(int r) const { return worked_[r]; }
  int Minutes(int r) const { return minutes_[r]; }
  int OnShift(int r, int s) const { return on_[r][s]; }
  // Weekends (a Saturday or Sunday of the month, the days of one week) on
  // which row r works.
  int WeekendsWorked(int r) const;
  // Which weekend day d (a Saturday or Sunday) belongs to: one number for
  // the two days of a week.
  int WeekOf(int d) const { return (weekday1_ + d - 1) / 7; }

  // Workers on shift s on day d, and those whose cell holds a kind's letter.
  int OnDay(int d, int s) const { return on_day_[d - 1][s]; }
  int AwayOn(int d) const { return away_on_[d - 1]; }

  // Cell (r, d) of the month has changed (Copri): read it again.
  void Changed(int r, int d);

 private:
  static constexpr int TAIL = MAXGIO;  // days of the month before kept
  struct Cell {
    CellKind kind = CellKind::Blank;
    signed char shift = -1;
  };
  Cell Read(unsigned char c) const;
  void Count(int r, int d, int sign);
  void Requests(const AbsenceBook& book);

  const Month& m_;
  const Month* previous_;
  const MonthLimits& limits_;
  int days_ = 0, workers_ = 0, before_ = 0, weekday1_ = 0;
  DayKind kind_[MAXGIO] = {};
  bool staffed_[MAXGIO] = {};
  int needed_[MAXGIO][NSHIFT] = {};
  unsigned char kinds_[256] = {};
  bool timed_[NSHIFT] = {};
  TimeRange hours_[NSHIFT];
  Cell cell_[MAXLAV][TAIL + MAXGIO + 1];
  unsigned char booked_[MAXLAV][MAXGIO] = {};
  unsigned char requested_[MAXLAV][MAXGIO] = {};
  int worked_[MAXLAV] = {}, minutes_[MAXLAV] = {}, on_[MAXLAV][NSHIFT] = {};
  int on_day_[MAXGIO][NSHIFT] = {}, away_on_[MAXGIO] = {};
};
