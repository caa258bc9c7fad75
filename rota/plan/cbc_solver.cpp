#include "rota/plan/cbc_solver.h"

#include <coin/Cbc_C_Interface.h>

#include <coin/CoinFinite.hpp>

#include <cmath>
#include <string>

namespace plan {
namespace {

class CbcSolver final : public Solver {
 public:
  Solution Solve(const Mip& mip, const std::vector<double>& start, const Budget& budget) override {
    const int ncols = static_cast<int>(mip.cost.size());
    const int nrows = static_cast<int>(mip.rows.size());
    // CBC takes the matrix by columns.
    std::vector<int> count(ncols + 1, 0);
    for (const Mip::Row& r : mip.rows)
      for (int c : r.col) ++count[c + 1];
    for (int c = 0; c < ncols; ++c) count[c + 1] += count[c];
    std::vector<CoinBigIndex> begin(count.begin(), count.end());
    std::vector<int> index(count[ncols]);
    std::vector<double> value(count[ncols]);
    std::vector<int> fill(count.begin(), count.end() - 1);
    std::vector<double> row_lo(nrows), row_hi(nrows);
    for (int i = 0; i < nrows; ++i) {
      const Mip::Row& r = mip.rows[i];
      for (std::size_t k = 0; k < r.col.size(); ++k) {
        index[fill[r.col[k]]] = i;
        value[fill[r.col[k]]++] = r.coef[k];
      }
      row_lo[i] = r.lo;
      row_hi[i] = r.hi;
    }
    std::vector<double> col_lo(mip.col_lo), col_hi(mip.col_hi);
    for (std::vector<double>* v : {&col_lo, &col_hi, &row_lo, &row_hi})
      for (double& b : *v)
        if (std::fabs(b) >= INF) b = b < 0 ? -COIN_DBL_MAX : COIN_DBL_MAX;
    Cbc_Model* m = Cbc_newModel();
    Cbc_loadProblem(m, ncols, nrows, begin.data(), index.data(), value.data(), col_lo.data(), col_hi.data(),
                    mip.cost.data(), row_lo.data(), row_hi.data());
    for (int c = 0; c < ncols; ++c)
      if (mip.integer[c] && !budget.relaxation) Cbc_setInteger(m, c);
    Cbc_setLogLevel(m, 0);
    Cbc_setParameter(m, "log", "0");
    Cbc_setParameter(m, "slog", "0");
    Cbc_setParameter(m, "maxNodes", std::to_string(budget.nodes).c_str());
    if (budget.seconds > 0) Cbc_setParameter(m, "sec", std::to_string(budget.seconds).c_str());
    // 100 + n: n threads whose search is repeatable.
    if (budget.threads > 1) Cbc_setParameter(m, "threads", std::to_string(100 + budget.threads).c_str());
    // One pass of cuts at the root: the rounds solve many small programs
    // from a good start, where further passes cost most of the time and
    // gained nothing measured.
    Cbc_setParameter(m, "passC", "1");
    Cbc_setAllowableGap(m, budget.gap);
    if (!start.empty()) {
      // The start goes by column names; the presolve that completes it
      // needs row names too (it fails on a model without them).
      for (int i = 0; i < nrows; ++i) Cbc_setRowName(m, i, ("r" + std::to_string(i)).c_str());
      std::vector<int> cols;
      std::vector<double> values;
      for (int c = 0; c < ncols; ++c) {
        Cbc_setColName(m, c, ("x" + std::to_string(c)).c_str());
        if (!mip.integer[c]) continue;
        cols.push_back(c);
        values.push_back(start[c]);
      }
      Cbc_setMIPStartI(m, static_cast<int>(cols.size()), cols.data(), values.data());
    }
    Cbc_solve(m);
    Solution s;
    const double* best = Cbc_bestSolution(m);
    if (best) {
      s.x.assign(best, best + ncols);
      // Whole columns come back whole.
      for (int c = 0; c < ncols; ++c)
        if (mip.integer[c]) s.x[c] = std::round(s.x[c]);
      s.value = Cbc_getObjValue(m) + mip.offset;
      s.status = Cbc_isProvenOptimal(m) ? Solution::Optimal : Solution::Feasible;
    } else {
      s.status = Cbc_isProvenInfeasible(m) ? Solution::Infeasible : Solution::NothingFound;
    }
    s.bound = Cbc_getBestPossibleObjValue(m) + mip.offset;
    if (s.status == Solution::Optimal) s.bound = s.value;
    if (budget.relaxation) {
      // A relaxation's columns are no roster: only its value counts.
      s.bound = Cbc_getObjValue(m) + mip.offset;
      s.status = Solution::NothingFound;
      s.x.clear();
    }
    s.stopped_by_time = Cbc_isSecondsLimitReached(m) != 0;
    Cbc_deleteModel(m);
    return s;
  }
};

}  // namespace

std::unique_ptr<Solver> MakeCbcSolver() { return std::make_unique<CbcSolver>(); }

}  // namespace plan
