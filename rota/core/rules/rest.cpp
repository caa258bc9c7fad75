// Rest: the hours between the end of a shift and the start of the next one
// (riposo in Regole.txt, 11 without it), where both descriptions give hours.
#include <algorithm>

#include "rota/core/rules/constraints.h"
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

// Too little rest between two shifts: never both, on days in a row (or two
// apart, for shifts that long); from the month before's last day worked,
// never the first day's shift.
void ConstrainShortRest(const MonthFacts& f, ConstraintSink& sink) {
  const int limit = f.limits().rest;
  for (int r = 0; r < f.workers(); ++r)
    for (int b = 0; b < NSHIFT; ++b) {
      if (f.RestBefore(r, 1, b) < limit) sink.Forbid({r, 1, b});
      for (int d = 1; d <= f.days(); ++d)
        for (int a = 0; a < NSHIFT; ++a)
          for (int later = d + 1; later <= std::min(d + 2, f.days()); ++later)
            if (f.Rest(a, d, b, later) < limit) sink.ForbidPair({r, d, a}, {r, later, b});
    }
}

}  // namespace rules
