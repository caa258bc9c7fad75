// A worked Saturday earns a free day from Monday to Friday of its week
// (sabato;no in Regole.txt: not for this team).
#include "rota/core/rules/saturday.h"

#include <algorithm>
#include <vector>

#include "rota/core/rules/constraints.h"
#include "rota/core/rules/internal.h"
#include "rota/core/rules/words.h"

bool HasFreeDayForSaturday(const MonthFacts& f, int r, int d) {
  for (int day = d - 5; day < d; ++day)
    if (!f.Known(day) || f.KindAt(r, day) == CellKind::Free) return true;
  return false;
}

int FreeDayForSaturday(const MonthFacts& f, int r, int d) {
  for (int day = d - 5; day < d; ++day)
    if (day >= 1 && f.KindAt(r, day) == CellKind::Blank && f.Kind(day) == DayKind::Weekday) return day;
  return 0;
}

namespace rules {

void FindSaturdayWithoutFreeDay(const MonthFacts& f, std::vector<Finding>& out) {
  if (!f.limits().saturday_free_day) return;
  for (int r = 0; r < f.workers(); ++r)
    for (int d = 1; d <= f.days(); ++d)
      if (f.Kind(d) == DayKind::Saturday && f.Works(r, d) && !HasFreeDayForSaturday(f, r, d))
        out.push_back(Break(Rule::SaturdayWithoutFreeDay, d, r));
}

std::string SaySaturdayWithoutFreeDay(const Month& m, const Finding&) {
  return Formatted("sabato senza %c", ShownLetter(m.shifts.letter[FREE]));
}

// A worked Saturday leaves one of its week's weekdays free: one that may
// take the free-day letter (a blank weekday now), unless the week already
// holds one.
void ConstrainSaturdayWithoutFreeDay(const MonthFacts& f, ConstraintSink& sink) {
  if (!f.limits().saturday_free_day) return;
  for (int r = 0; r < f.workers(); ++r)
    for (int d = 1; d <= f.days(); ++d) {
      if (f.Kind(d) != DayKind::Saturday || HasFreeDayForSaturday(f, r, d)) continue;
      std::vector<Term> terms = {{{r, d, ANY_SHIFT}, 1}};
      for (int day = std::max(1, d - 5); day < d; ++day)
        if (f.Kind(day) == DayKind::Weekday && !f.Away(r, day) && !f.Requested(r, day) &&
            f.KindAt(r, day) != CellKind::Absence && f.KindAt(r, day) != CellKind::Request)
          terms.push_back({{r, day, ANY_SHIFT}, 1});
      sink.Bound(terms, 0, static_cast<int>(terms.size()) - 1);
    }
}

}  // namespace rules
