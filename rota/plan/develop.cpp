#include "rota/plan/develop.h"

#include <algorithm>

#include "rota/plan/cbc_solver.h"

namespace plan {

RoundsOptions MonthBudget(const Model& m) {
  RoundsOptions o;
  // A larger team has more parts to free.
  o.rounds = 60 + m.workers;
  o.patience = 15;
  // A month is never solved whole: the spreads leave its bound weak, so
  // the search would spend the budget proving little.
  o.whole_cells = 0;
  // Small parts and few nodes: many quick rounds gained more than fewer
  // larger ones on 10, 30 and 100 workers (bench/plan).
  o.nodes = 10;
  o.free_cells = 100;
  // A round stops once its part is within a unit of fairness of its bound:
  // the spreads keep the bound loose, and proving the last units cost most
  // of the time while changing nothing measured.
  for (const Spread& s : m.spreads) o.gap = std::max(o.gap, s.weight - 0.01);
  return o;
}

MonthPlan PlanMonth(const MonthInputs& in, RoundsOptions options) {
  MonthPlan plan;
  plan.month = in.month;
  const MonthModel mm = BuildMonthModel(in);
  for (const Break& b : Impossible(mm.model)) plan.impossible.push_back(b.why);
  if (!plan.impossible.empty()) return plan;
  const std::unique_ptr<Solver> solver = MakeCbcSolver();
  const Roster hint = RosterOf(mm);
  plan.outcome = Optimise(mm.model, *solver, options, in.month.developed ? &hint : nullptr);
  const Outcome& out = plan.outcome;
  plan.parts = ScoreParts(mm.model, out.score);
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
