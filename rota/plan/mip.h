// The model as a program for the solver: a column for each shift of each
// free cell, the hard rules as rows (each with slack that costs the hard
// weight, so that any start is a solution and a rule that cannot hold shows
// as slack left), the soft ones as costs. Cells that are not free keep the
// values of the roster given and enter as constants.
#pragma once

#include <vector>

#include "rota/plan/model.h"
#include "rota/plan/solver.h"

namespace plan {

struct Program {
  Mip mip;
  std::vector<int> column;  // [cell * shifts + s]: the cell's column for shift s, -1 where none
  std::vector<uint8_t> free;  // [cell]: the cell may change
  std::vector<int> slack;     // the slack columns
};

// free, when given, marks the cells that may change ([w * days + d]); the
// others hold fixed's values. hard is what a unit of slack costs.
Program BuildProgram(const Model& m, const Roster& fixed, const std::vector<uint8_t>* free, double hard);

// The whole columns of the roster r, for the solver's start.
std::vector<double> StartOf(const Program& p, const Model& m, const Roster& r);
// The roster a solution gives: its free cells from x, the rest from fixed.
Roster RosterOf(const Program& p, const Model& m, const Roster& fixed, const std::vector<double>& x);

}  // namespace plan
