// The figures: each shift of a staffed day has its workers, no fewer and
// no more; Sundays and holidays are worked only where figures ask for it.
#include "rota/core/rules/constraints.h"
#include "rota/core/rules/internal.h"
#include "rota/core/rules/words.h"

namespace rules {
namespace {

// The short (want_short) or over shifts of every staffed day. A shift that
// a holiday's figures leave at 0 is a holiday worked, not over.
void Gaps(const MonthFacts& f, bool want_short, std::vector<Finding>& out) {
  for (int d = 1; d <= f.days(); ++d) {
    if (!f.Staffed(d)) continue;
    for (int s = 0; s < NSHIFT; ++s) {
      const int on = f.OnDay(d, s), needed = f.Needed(d, s);
      if (want_short ? on >= needed : on <= needed || (f.Holiday(d) && needed == 0)) continue;
      Finding b = Break(want_short ? Rule::Short : Rule::Over, d, -1, on, needed, s);
      b.away = f.AwayOn(d);
      out.push_back(b);
    }
  }
}

char Letter(const Month& m, const Finding& f) { return static_cast<char>(m.shifts.letter[f.shift]); }

}  // namespace

void FindShort(const MonthFacts& f, std::vector<Finding>& out) { Gaps(f, true, out); }
void FindOver(const MonthFacts& f, std::vector<Finding>& out) { Gaps(f, false, out); }

std::string SayShort(const Month& m, const Finding& f) {
  return Formatted("%c scoperto: %d su %d", Letter(m, f), f.value, f.needed) +
         (f.away > 0 ? Formatted(", %d %s", f.away, f.away == 1 ? "assente" : "assenti") : "");
}

std::string SayOver(const Month& m, const Finding& f) {
  return Formatted("%c in eccesso: %d su %d", Letter(m, f), f.value, f.needed);
}

void FindHolidayWorked(const MonthFacts& f, std::vector<Finding>& out) {
  for (int r = 0; r < f.workers(); ++r)
    for (int d = 1; d <= f.days(); ++d) {
      const int s = f.ShiftAt(r, d);
      if (s >= 0 && !AdmitsHolidayWorked(f, r, d, s)) out.push_back(Break(Rule::HolidayWorked, d, r));
    }
}

std::string SayHolidayWorked(const Month& m, const Finding& f) {
  return Formatted("turno %c di festa", ShownLetter(static_cast<unsigned char>(m.row[f.row].tur[f.day - 1])));
}

bool AdmitsHolidayWorked(const MonthFacts& f, int, int d, int s) { return !f.Holiday(d) || f.Needed(d, s) > 0; }

// A Sunday or holiday is worked only on the shifts its figures ask for.
void ConstrainHolidayWorked(const MonthFacts& f, ConstraintSink& sink) {
  for (int d = 1; d <= f.days(); ++d)
    for (int s = 0; s < NSHIFT; ++s)
      if (!AdmitsHolidayWorked(f, 0, d, s))
        for (int r = 0; r < f.workers(); ++r) sink.Forbid({r, d, s});
}

}  // namespace rules
