// A worked Saturday earns a free day from Monday to Friday of its week
// (sabato;no in Regole.txt: not for this team).
#include "rota/core/rules/saturday.h"

#include "rota/core/rules/internal.h"
#include "rota/core/rules/words.h"

bool HasFreeDayForSaturday(const MonthFacts& f, int r, int d) {
  for (int day = d - 5; day < d; ++day)
    if (f.KindAt(r, day) == CellKind::Free) return true;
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

}  // namespace rules
