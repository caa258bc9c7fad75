// Rest: the hours between the end of a shift and the start of the next one
// (riposo in Regole.txt, 11 without it), where both descriptions give hours.
#include "rota/core/rules/internal.h"
#include "rota/core/rules/words.h"

namespace rules {

void FindShortRest(const MonthFacts& f, std::vector<Finding>& out) {
  for (int r = 0; r < f.workers(); ++r)
    for (int d = 1; d <= f.days(); ++d) {
      const int s = f.ShiftAt(r, d);
      if (s < 0 || !f.Timed(s)) continue;
      const int rest = f.RestBefore(r, d, s);
      if (rest < f.limits().rest) out.push_back(Break(Rule::ShortRest, d, r, rest, f.limits().rest));
    }
}

std::string SayShortRest(const Month&, const Finding& f) {
  if (f.value < 0) return "turni sovrapposti";
  if (f.value % 60) return Formatted("riposo di %dh%02d", f.value / 60, f.value % 60);
  return Formatted("riposo di %dh", f.value / 60);
}

bool AdmitsShortRest(const MonthFacts& f, int r, int d, int s) {
  return f.RestBefore(r, d, s) >= f.limits().rest && f.RestAfter(r, d, s) >= f.limits().rest;
}

}  // namespace rules
