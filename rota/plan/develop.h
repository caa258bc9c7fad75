// "Ottimizza": the month developed (or re-planned) by the optimiser, from
// the month, the month before, the book and the year, in rounds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rota/plan/month_model.h"
#include "rota/plan/rounds.h"

namespace plan {

// How much work the month gets: the rounds decide the result.
RoundsOptions MonthBudget(const Model& m);

struct MonthPlan {
  Month month;                      // developed; as given when nothing could be
  Outcome outcome;
  std::vector<PartValue> parts;      // outcome.score part by part
  std::string words;                // "scoperti 0, richieste non accolte 2, ..."
  // Why no month keeps the hard rules: then nothing was developed. A run
  // stopped early keeps its best month instead, whatever it breaks.
  std::vector<std::string> impossible;
};

// options.rounds etc. as MonthBudget gives unless the caller changed them;
// seconds, threads and progress are the caller's.
MonthPlan PlanMonth(const MonthInputs& in, RoundsOptions options);

}  // namespace plan
