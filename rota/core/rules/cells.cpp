// What one cell may hold: a letter the month knows; a shift the worker
// does (turni), on a weekday they work (mai), on a day they are not away.
#include "rota/core/rules/constraints.h"
#include "rota/core/rules/internal.h"
#include "rota/core/rules/words.h"

namespace rules {
namespace {

// Indexed from 0 for Monday. The accented i is the single byte \x8D of code page 437; being last
// in its string, no letter after it can be read as part of the hex escape.
const char* const WEEKDAY_NAME[7] = {"luned\x8D", "marted\x8D", "mercoled\x8D", "gioved\x8D",
                                     "venerd\x8D", "sabato",     "domenica"};

// A finding on every day row r works where admits says no.
template <class Admits>
void Worked(const MonthFacts& f, Rule rule, Admits admits, std::vector<Finding>& out) {
  for (int r = 0; r < f.workers(); ++r)
    for (int d = 1; d <= f.days(); ++d) {
      const int s = f.ShiftAt(r, d);
      // A cell with no shift on it breaks none of these rules, whatever its letter.
      if (s < 0 || admits(f, r, d, s)) continue;
      // The shift number goes only with ShiftNotAllowed; the other two rules carry -1.
      Finding b = Break(rule, d, r, 0, 0, rule == Rule::ShiftNotAllowed ? s : -1);
      // The book's letter for the day, 0 if none; SayAbsentWorked prints it beside the letter
      // worked.
      b.letter = f.Booked(r, d);
      out.push_back(b);
    }
}

// Reads the month when the sentence is made, so m must still hold the cell the finding was made
// from.
char Cell(const Month& m, const Finding& f) { return ShownLetter(static_cast<unsigned char>(m.row[f.row].tur[f.day - 1])); }

}  // namespace

void FindUnknownLetter(const MonthFacts& f, std::vector<Finding>& out) {
  for (int r = 0; r < f.workers(); ++r)
    for (int d = 1; d <= f.days(); ++d)
      if (f.KindAt(r, d) == CellKind::Unknown) {
        Finding b = Break(Rule::UnknownLetter, d, r);
        b.letter = f.LetterAt(r, d);
        out.push_back(b);
      }
}

void FindShiftNotAllowed(const MonthFacts& f, std::vector<Finding>& out) {
  Worked(f, Rule::ShiftNotAllowed, AdmitsShiftNotAllowed, out);
}
void FindWeekdayNever(const MonthFacts& f, std::vector<Finding>& out) { Worked(f, Rule::WeekdayNever, AdmitsWeekdayNever, out); }
void FindAbsentWorked(const MonthFacts& f, std::vector<Finding>& out) { Worked(f, Rule::AbsentWorked, AdmitsAbsentWorked, out); }

std::string SayUnknownLetter(const Month&, const Finding& f) { return Formatted("lettera ignota %c", ShownLetter(f.letter)); }
std::string SayShiftNotAllowed(const Month& m, const Finding& f) { return Formatted("turno %c non previsto", Cell(m, f)); }
std::string SayWeekdayNever(const Month& m, const Finding& f) {
  // With a month that starts on a Thursday (3), day 10 gives (3 + 9) % 7 = 5, sabato.
  return Formatted("mai di %s", WEEKDAY_NAME[(gioset(m.First()) + f.day - 1) % 7]);
}
std::string SayAbsentWorked(const Month& m, const Finding& f) {
  return Formatted("turno %c in assenza %c", Cell(m, f), ShownLetter(f.letter));
}

// One bit a shift: a mask of 5 admits shifts 0 and 2. The shift right binds tighter than the &, so
// no brackets are needed.
bool AdmitsShiftNotAllowed(const MonthFacts& f, int r, int, int s) { return f.limits().worker[r].shifts >> s & 1; }
bool AdmitsWeekdayNever(const MonthFacts& f, int r, int d, int) { return !(f.limits().worker[r].never >> f.Weekday(d) & 1); }
// A request does not count as away, so a shift on a requested day is admitted here.
bool AdmitsAbsentWorked(const MonthFacts& f, int r, int d, int) { return !f.Away(r, d); }

// Each cell a rule of the cell forbids: every shift of it.
template <class Admits>
void ForbidWhere(const MonthFacts& f, Admits admits, ConstraintSink& sink) {
  // Goes by the limits and the book, not by what the cells hold now, so the optimiser hears the
  // same whatever the draft. A rule on the day alone forbids all four shifts one by one.
  for (int r = 0; r < f.workers(); ++r)
    for (int d = 1; d <= f.days(); ++d)
      for (int s = 0; s < NSHIFT; ++s)
        if (!admits(f, r, d, s)) sink.Forbid({r, d, s});
}
void ConstrainShiftNotAllowed(const MonthFacts& f, ConstraintSink& sink) { ForbidWhere(f, AdmitsShiftNotAllowed, sink); }
void ConstrainWeekdayNever(const MonthFacts& f, ConstraintSink& sink) { ForbidWhere(f, AdmitsWeekdayNever, sink); }
void ConstrainAbsentWorked(const MonthFacts& f, ConstraintSink& sink) { ForbidWhere(f, AdmitsAbsentWorked, sink); }

}  // namespace rules
