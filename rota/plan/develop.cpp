#include "rota/plan/develop.h"

#include "rota/plan/cbc_solver.h"

namespace plan {

RoundsOptions MonthBudget(const Model& m) {
  RoundsOptions o;
  (void)m;
  o.rounds = 60;
  o.patience = 15;
  // A month is never solved whole: the spreads leave its bound weak, so
  // the search would spend the budget proving little.
  o.whole_cells = 0;
  o.nodes = 30;
  o.free_cells = 200;
  return o;
}

MonthPlan PlanMonth(const MonthInputs& in, RoundsOptions options) {
  MonthPlan plan;
  plan.month = in.month;
  const MonthModel mm = BuildMonthModel(in);
  for (const Spread& s : mm.model.spreads) plan.spreads.push_back(s.name);
  for (const Break& b : Impossible(mm.model)) plan.impossible.push_back(b.why);
  if (!plan.impossible.empty()) return plan;
  const std::unique_ptr<Solver> solver = MakeCbcSolver();
  const Roster hint = RosterOf(mm);
  plan.outcome = Optimise(mm.model, *solver, options, in.month.developed ? &hint : nullptr);
  const Outcome& out = plan.outcome;
  plan.words = ScoreWords(mm.model, out.score);
  // Stopped early, the best month so far is kept even when it still breaks
  // a rule (the words say so); after the whole budget, a rule still broken
  // is one no month keeps.
  if (!out.breaks.empty() && (out.stopped || out.stopped_by_time))
    plan.words = "regole non rispettate " + std::to_string(out.breaks.size()) + ", " + plan.words;
  else
    for (const Break& b : out.breaks) plan.impossible.push_back(b.why);
  if (plan.impossible.empty()) plan.month = MonthOf(mm, out.roster);
  return plan;
}

}  // namespace plan
