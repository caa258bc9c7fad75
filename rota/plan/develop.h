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
  std::vector<std::string> spreads;  // the names of outcome.score.spread
  std::string words;                // "scoperti 0, richieste non accolte 2, ..."
  std::vector<std::string> impossible;  // why no month keeps the hard rules: then nothing was developed
};

// options.rounds etc. as MonthBudget gives unless the caller changed them;
// seconds, threads and progress are the caller's.
MonthPlan PlanMonth(const MonthInputs& in, RoundsOptions options);

}  // namespace plan
