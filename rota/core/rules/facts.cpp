/*
 * Turns a month into tables the rules can look up: the kind of each cell, the hours of the shifts,
 * each day's figures, booked absences and running counts. The constructor fills them in an order
 * that matters, since cells are read through the letter kinds and minutes are counted from the
 * shift hours. Cells of the month before are read into the same table but left out of the counts.
 * When a cell is edited, Changed takes its old share out of the counts and adds the new one, so
 * the month need not be read again whole. The rest searches then walk the stored cells day by day.
 */
#include "rota/core/rules/facts.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

void KindsOfLetters(const Shifts& shifts, const AbsenceBook* book, unsigned char kinds[256]) {
  std::fill_n(kinds, 256, 0);
  if (book == nullptr) return;
  for (const AbsenceKind& kind : book->kinds()) {
    const unsigned char c = kind.letter;
    // A letter the month already uses keeps that meaning, so a kind of the book cannot turn a
    // shift into an absence.
    if (shifts.ShiftOf(static_cast<char>(c)) >= 0 || shifts.IsFree(static_cast<char>(c)) || c == VUOTO ||
        c == static_cast<unsigned char>(RIPOSO))
      continue;
    kinds[c] = kind.request ? 2 : 1;
  }
}

CellKind KindOfCell(unsigned char c, const Shifts& shifts, const unsigned char kinds[256]) {
  if (shifts.ShiftOf(static_cast<char>(c)) >= 0) return CellKind::Shift;
  if (shifts.IsFree(static_cast<char>(c))) return CellKind::Free;
  if (c == static_cast<unsigned char>(RIPOSO)) return CellKind::Rest;
  if (c == VUOTO || c == 0) return CellKind::Blank;
  if (kinds[c] == 1) return CellKind::Absence;
  if (kinds[c] == 2) return CellKind::Request;
  return CellKind::Unknown;
}

const MonthLimits& DefaultLimits() {
  // The facts keep a reference to the limits, so the defaults must be an object that lives on
  // after this call.
  static const MonthLimits none;
  return none;
}

MonthFacts::MonthFacts(const Month& m, const Month* previous, const AbsenceBook* book, const MonthLimits* limits)
    : m_(m), previous_(previous && previous->developed ? previous : nullptr), limits_(limits ? *limits : DefaultLimits()) {
  days_ = m.Days();
  // Kept within the fixed tables, which have MAXLAV rows.
  workers_ = std::clamp(m.workers, 0, MAXLAV);
  before_ = previous_ ? previous_->Days() : 0;  // at most TAIL
  weekday1_ = gioset(m.First());
  KindsOfLetters(m.shifts, book, kinds_);
  for (int s = 0; s < NSHIFT; ++s) timed_[s] = FindTimeRange(m.shifts.desc[s], &hours_[s]);
  for (int d = 1; d <= days_; ++d) {
    DayKind kind = KindOfDay(m.Day(d));
    // Has to come before the figures are chosen, so that an extra holiday on a weekday takes the
    // Sunday figures, or none.
    if (limits_.ExtraHoliday(d)) kind = DayKind::Holiday;
    kind_[d - 1] = kind;
    staffed_[d - 1] = kind != DayKind::Holiday || limits_.sundays_staffed;
    const int* figures = kind == DayKind::Holiday ? limits_.sunday : m.staffing.For(kind);
    // On a day not staffed the figures stay at 0.
    if (staffed_[d - 1]) std::copy_n(figures, NSHIFT, needed_[d - 1]);
  }
  if (book && book->absences().size() > 0) {
    const AbsenceDays away = book->DaysOf(m);
    for (int r = 0; r < workers_ && away.any; ++r) std::copy_n(away.at[r], days_, booked_[r]);
    Requests(*book);
  }
  for (int r = 0; r < workers_; ++r) {
    // Without a month before, before_ is 0 and this loop does not run, so the null previous_ is
    // not touched. With 30 days before, day 0 reads tur[29] and day -29 reads tur[0].
    for (int d = 1 - before_; d <= 0; ++d)
      if (r < previous_->workers) cell_[r][d + TAIL] = Read(static_cast<unsigned char>(previous_->row[r].tur[before_ + d - 1]));
    for (int d = 1; d <= days_; ++d) {
      cell_[r][d + TAIL] = Read(static_cast<unsigned char>(m.row[r].tur[d - 1]));
      Count(r, d, 1);
    }
  }
}

void MonthFacts::Requests(const AbsenceBook& book) {
  std::unordered_map<std::string_view, std::vector<int>> rows;
  // Workers of the same name share an entry, and a request under that name goes to each of their
  // rows.
  for (int r = 0; r < workers_; ++r) rows[m_.row[r].nom].push_back(r);
  const date first = m_.First();
  for (const Absence& a : book.absences()) {
    const AbsenceKind* kind = book.Kind(a.letter);
    const auto named = rows.find(a.name);
    if (kind == nullptr || !kind->request || named == rows.end()) continue;
    // Turned into days of this month and clipped to it: a request from three days before the 1st
    // starts at -2, so at 1. One wholly outside leaves from above to, and the loop does nothing.
    const int from = std::max(diffdate(a.from, first) + 1, 1), to = std::min(diffdate(a.to, first) + 1, days_);
    for (const int r : named->second)
      for (int d = from; d <= to; ++d)
        if (requested_[r][d - 1] == 0) requested_[r][d - 1] = a.letter;
  }
}

MonthFacts::Cell MonthFacts::Read(unsigned char c) const {
  Cell cell;
  cell.kind = KindOfCell(c, m_.shifts, kinds_);
  if (cell.kind == CellKind::Shift) cell.shift = static_cast<signed char>(m_.shifts.ShiftOf(static_cast<char>(c)));
  return cell;
}

void MonthFacts::Count(int r, int d, int sign) {
  // Works from the stored cell, not the month's letter; d must be a day of this month, as the
  // counts by day have no room for earlier ones.
  const Cell c = cell_[r][d + TAIL];
  if (c.kind == CellKind::Absence || c.kind == CellKind::Request) away_on_[d - 1] += sign;
  const int s = c.shift;
  if (s < 0) return;
  on_day_[d - 1][s] += sign;
  worked_[r] += sign;
  on_[r][s] += sign;
  minutes_[r] += sign * Length(s);
}

void MonthFacts::Changed(int r, int d) {
  // The old cell must be taken out before it is read again, as it alone tells which counts it had
  // raised. The month must already hold the new letter.
  Count(r, d, -1);
  cell_[r][d + TAIL] = Read(static_cast<unsigned char>(m_.row[r].tur[d - 1]));
  Count(r, d, 1);
}

unsigned char MonthFacts::LetterAt(int r, int d) const {
  if (d >= 1 && d <= days_) return static_cast<unsigned char>(m_.row[r].tur[d - 1]);
  // Known is false without a month before, so previous_ is not null below.
  if (!Known(d) || r >= previous_->workers) return VUOTO;
  return static_cast<unsigned char>(previous_->row[r].tur[before_ + d - 1]);
}

int MonthFacts::RestBefore(int r, int d, int s) const {
  for (int p = d - 1; p >= 1 - before_; --p) {
    const int before = ShiftAt(r, p);
    if (before < 0) {
      // A shift ends at most a day after its own: days free beyond that
      // are rest enough.
      if ((d - p - 2) * 1440 >= limits_.rest) return NO_REST;
      continue;
    }
    // A shift ending at 22:00 and one starting at 6:00 the next day give 1440 + 360 - 1320 = 480
    // minutes. If the nearest shift has no hours the search still ends here, with NO_REST.
    return Rest(before, p, s, d);
  }
  return NO_REST;
}

int MonthFacts::RestAfter(int r, int d, int s) const {
  // Stops at the month's last day: a shift with none after it in the month has NO_REST.
  for (int n = d + 1; n <= days_; ++n) {
    const int after = ShiftAt(r, n);
    if (after < 0) {
      if ((n - d - 2) * 1440 >= limits_.rest) return NO_REST;
      continue;
    }
    return Rest(s, d, after, n);
  }
  return NO_REST;
}

int MonthFacts::WeekendsWorked(int r) const {
  int n = 0, last = -1;
  for (int d = 1; d <= days_; ++d)
    if (Weekday(d) >= 5 && Works(r, d) && WeekOf(d) != last) ++n, last = WeekOf(d);
  return n;
}
