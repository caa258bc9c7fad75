// The solver behind the optimiser: a mixed-integer program in, the best
// columns found and the bound out. Ours, so that the model is built and
// tested without any solver library; cbc_solver.h gives the one in use.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace plan {

constexpr double INF = 1e30;  // no bound

// Minimise cost . x subject to row_lo <= A x <= row_hi, col_lo <= x <= col_hi,
// the integer columns whole.
struct Mip {
  struct Row {
    std::vector<int> col;
    std::vector<double> coef;
    double lo = 0, hi = 0;
  };
  std::vector<double> col_lo, col_hi, cost;
  std::vector<bool> integer;
  std::vector<Row> rows;
  double offset = 0;  // added to every value

  int AddColumn(double lo, double hi, double c, bool whole) {
    col_lo.push_back(lo);
    col_hi.push_back(hi);
    cost.push_back(c);
    integer.push_back(whole);
    return static_cast<int>(cost.size()) - 1;
  }
};

// How much the solver may do. The work (nodes) decides the result, so that
// the same problem gives the same answer on any machine and at any load;
// seconds is only a stop, reported as such.
struct Budget {
  long nodes = 1000;
  double seconds = 0;  // 0: no cap
  int threads = 1;
  double gap = 0.999;  // a solution within this of the bound is taken as the best
  bool relaxation = false;  // only the continuous relaxation: its value is a bound
};

struct Solution {
  enum Status { Optimal, Feasible, Infeasible, NothingFound };
  Status status = NothingFound;
  std::vector<double> x;  // when Optimal or Feasible
  double value = 0;       // offset included
  double bound = 0;       // no solution can be lower
  bool stopped_by_time = false;
};

class Solver {
 public:
  virtual ~Solver() = default;
  // start, when not empty, gives every whole column of a solution to begin
  // from (the others are ignored: the solver finds them).
  virtual Solution Solve(const Mip& mip, const std::vector<double>& start, const Budget& budget) = 0;
};

}  // namespace plan
