// The solver in use: COIN-OR CBC. This file's source is the only one that
// includes CBC's headers.
#pragma once

#include <memory>

#include "rota/plan/solver.h"

namespace plan {

std::unique_ptr<Solver> MakeCbcSolver();

}  // namespace plan
