// The improvement loop: a start (a quick constructive roster, or one the
// caller gives, repaired where it breaks a pin or an allowed value) handed
// to the solver, then rounds that free a part of the roster (some workers,
// some days), keep the rest and solve again, taking what is better. A small
// roster is solved whole first, which gives the solver's bound; a large
// one takes the bound of the continuous relaxation.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rota/plan/model.h"
#include "rota/plan/solver.h"

namespace plan {

struct Progress {
  int round = 0, rounds = 0;  // done, and the budget
  Score best;
  int broken = 0;  // hard rules the best roster breaks
  double bound = 0;
  std::string words;  // the best's parts, as ScoreWords says them
};

struct RoundsOptions {
  // The work budget, which alone decides the result.
  int rounds = 60;           // after the first
  int patience = 0;          // rounds in a row without gain that end the loop (0: no end)
  int whole_cells = 1500;    // a roster of at most so many cells x shifts is solved whole first
  long first_nodes = 2000;   // that whole solve
  long nodes = 300;          // each round
  int free_cells = 400;      // the size of a part freed
  // A round's solve ends once its month is within this of the part's
  // bound (the costs are whole numbers: below one is no gap).
  double gap = 0.999;
  // A stop only: the best so far is kept and the stop reported.
  double seconds = 0;        // 0: none
  int threads = 1;
  double hard = 1e6;         // a unit of slack on a hard rule
  // Told after each round; false stops (the best so far is kept).
  std::function<bool(const Progress&)> progress;
};

struct Outcome {
  Roster roster;
  Score score;
  double bound = 0;  // no roster keeping the hard rules costs less
  int rounds = 0;    // done after the first
  bool optimal = false;
  bool stopped_by_time = false;
  bool stopped = false;       // by progress
  std::vector<Break> breaks;  // hard rules the best roster still breaks: none could be found that keeps them
};

// A roster that keeps every pin and allowed value: hint's values where they
// are allowed, the rest handed out day by day to the figures, to workers
// who may take the shift and have worked least.
Roster Constructive(const Model& m, const Roster* hint = nullptr);

Outcome Optimise(const Model& m, Solver& solver, const RoundsOptions& options, const Roster* hint = nullptr);

}  // namespace plan
