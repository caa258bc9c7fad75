/*
 * Improves a roster step by step with a solver. Constructive supplies the start, a first solve
 * supplies a lower bound, and each round then frees a block of cells, holds the others at their
 * current values and solves again. Candidates are compared by cost plus o.hard for each broken
 * hard rule, and only a strictly lower sum replaces the current roster, so the result never gets
 * worse. The loop ends when the bound is reached, when progress says stop, or when rounds,
 * patience or time run out.
 */
#include "rota/plan/rounds.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "rota/plan/mip.h"

namespace plan {
namespace {

// The worker's days worked in a row up to day d - 1, the history's included.
int RunBefore(const Model& m, const Roster& r, int w, int d) {
  int n = 0;
  while (d - 1 - n >= 0 && r.at(w, d - 1 - n) >= 0) ++n;
  // n equals d only when the run reaches back to the first day, and only then does it join the
  // month before: three days worked up to day index 3 plus 2 from the history make 5.
  if (n == d && m.history[w].known) n += m.history[w].worked;
  return n;
}

// The pairs that touch each cell, by cell.
std::vector<std::vector<int>> PairsByCell(const Model& m) {
  std::vector<std::vector<int>> at(static_cast<std::size_t>(m.workers) * m.days);
  for (std::size_t i = 0; i < m.pairs.size(); ++i) {
    const Pair& p = m.pairs[i];
    // Each pair is listed under both of its days, so a check finds it from either end, whichever
    // cell is filled first.
    at[m.Cell(p.worker, p.day1)].push_back(static_cast<int>(i));
    at[m.Cell(p.worker, p.day2)].push_back(static_cast<int>(i));
  }
  return at;
}

// Shift s on the cell breaks no pair with the cells around it as they are.
bool Follows(const Model& m, const std::vector<std::vector<int>>& pairs, const Roster& r, int w, int d, int s) {
  for (int i : pairs[m.Cell(w, d)]) {
    const Pair& p = m.pairs[i];
    const bool first = p.day1 == d;
    const int other = r.at(w, first ? p.day2 : p.day1);
    // A pair is broken only if both ends match, so the other cell is tested against the opposite
    // side of the pair.
    if (Holds(s, first ? p.shift1 : p.shift2) && Holds(other, first ? p.shift2 : p.shift1)) return false;
  }
  return true;
}

using Clock = std::chrono::steady_clock;

}  // namespace

Roster Constructive(const Model& m, const Roster* hint) {
  Roster r(m.workers, m.days);
  std::vector<uint8_t> set(r.value.size(), 0);
  for (int w = 0; w < m.workers; ++w)
    for (int d = 0; d < m.days; ++d) {
      // -3 stands for "no value found".
      int only = -3, count = 0;
      for (int v = OFF; v < m.shifts; ++v)
        if (m.Allowed(w, d, v)) only = v, ++count;
      const int h = hint ? hint->at(w, d) : -3;
      if (hint && h >= OFF && h < m.shifts && m.Allowed(w, d, h)) {
        r.at(w, d) = h;
        set[m.Cell(w, d)] = 1;
      } else if (count == 1 || !m.Allowed(w, d, OFF)) {
        // A pin, or a cell that must work: its first allowed shift.
        if (!m.Allowed(w, d, OFF))
          for (int v = m.shifts - 1; v >= 0; --v)
            if (m.Allowed(w, d, v)) only = v;
        // A cell where nothing is allowed falls back to OFF.
        r.at(w, d) = only == -3 ? OFF : only;
        set[m.Cell(w, d)] = 1;
      }
    }
  // A hinted roster is only repaired cell by cell. Its gaps in cover are left for the solver.
  if (hint) return r;
  const std::vector<std::vector<int>> pairs = PairsByCell(m);
  // Counts only the shifts handed out below; pinned ones do not add to it.
  std::vector<int> load(m.workers, 0);
  for (int d = 0; d < m.days; ++d) {
    for (const Cover& c : m.cover) {
      if (c.day != d) continue;
      int have = 0;
      for (int w = 0; w < m.workers; ++w) have += r.at(w, d) == c.shift;
      while (have < c.need) {
        int best = -1;
        for (int w = 0; w < m.workers; ++w) {
          if (set[m.Cell(w, d)] || r.at(w, d) != OFF || !m.Allowed(w, d, c.shift)) continue;
          if (!Follows(m, pairs, r, w, d, c.shift)) continue;
          // Looks back only, as the days are filled in order. A max_work of 0 means no limit.
          if (m.runs[w].max_work > 0 && RunBefore(m, r, w, d) >= m.runs[w].max_work) continue;
          if (best < 0 || load[w] < load[best]) best = w;
        }
        // Nobody can take the shift, so the figure stays short.
        if (best < 0) break;
        r.at(best, d) = c.shift;
        ++load[best];
        ++have;
      }
    }
  }
  return r;
}

Outcome Optimise(const Model& m, Solver& solver, const RoundsOptions& o, const Roster* hint) {
  const Clock::time_point begin = Clock::now();
  // Gives 0 when there is no time limit as well as when time is up, so callers test o.seconds
  // first.
  const auto left = [&] {
    if (o.seconds <= 0) return 0.0;
    return o.seconds - std::chrono::duration<double>(Clock::now() - begin).count();
  };
  Outcome out;
  out.roster = Constructive(m, hint);
  out.score = Evaluate(m, out.roster);
  int broken = static_cast<int>(HardBreaks(m, out.roster).size());
  // A cost of 1200 with two broken rules weighs 2001200 at the default o.hard, so one rule mended
  // outweighs any ordinary saving.
  long long best = out.score.total + static_cast<long long>(o.hard) * broken;

  Budget budget;
  budget.threads = o.threads;
  budget.gap = o.gap;
  bool gained = false;
  // Solves with the marked cells free, or all of them when free is null, starting from the current
  // roster. It updates the best, its score and gained through the captured variables.
  const auto solve = [&](const std::vector<uint8_t>* free, long nodes) {
    const Program p = BuildProgram(m, out.roster, free, o.hard);
    budget.nodes = nodes;
    gained = false;
    // The floor of 0.01 matters because 0 stands for no time limit.
    budget.seconds = o.seconds > 0 ? std::max(0.01, left()) : 0;
    const Solution s = solver.Solve(p.mip, StartOf(p, m, out.roster), budget);
    out.stopped_by_time |= s.stopped_by_time;
    if (s.status == Solution::Optimal || s.status == Solution::Feasible) {
      const Roster r = RosterOf(p, m, out.roster, s.x);
      const Score sc = Evaluate(m, r);
      const int n = static_cast<int>(HardBreaks(m, r).size());
      const long long v = sc.total + static_cast<long long>(o.hard) * n;
      if (v < best) {
        gained = true;
        best = v;
        broken = n;
        out.roster = r;
        out.score = sc;
      }
    }
    return s;
  };

  // 16 workers, 30 days and 3 shifts make 1440 and are solved whole; 20 workers make 1800 and get
  // only the relaxed bound.
  if (static_cast<long long>(m.workers) * m.days * m.shifts <= o.whole_cells) {
    const Solution whole = solve(nullptr, o.first_nodes);
    out.bound = whole.bound;
    out.optimal = whole.status == Solution::Optimal;
  } else {
    Budget relaxed = budget;
    relaxed.relaxation = true;
    const Program p = BuildProgram(m, out.roster, nullptr, o.hard);
    out.bound = solver.Solve(p.mip, {}, relaxed).bound;
  }
  // Costs are whole numbers, so a bound of 1199.2 already proves a cost of 1200 best. The 1e-6
  // keeps a rounding error just above 1200 from being lifted to 1201.
  const auto reached = [&] { return out.optimal || best <= static_cast<long long>(std::ceil(out.bound - 1e-6)); };
  Progress progress;
  progress.rounds = o.rounds;
  progress.best = out.score;
  progress.broken = broken;
  progress.bound = out.bound;
  progress.words = ScoreWords(m, out.score);
  if (o.progress && !o.progress(progress)) out.stopped = true;

  // The parts to free: a few workers over a stretch of days, of about
  // free_cells cells, chosen by a generator of a fixed seed.
  std::minstd_rand pick(20270104u);
  const auto below = [&](int n) { return n <= 1 ? 0 : static_cast<int>(pick() % static_cast<unsigned>(n)); };
  std::vector<uint8_t> free(static_cast<std::size_t>(m.workers) * m.days);
  int idle = 0;
  while (!out.stopped && !reached() && out.rounds < o.rounds && !(o.seconds > 0 && left() <= 0) &&
         !(o.patience > 0 && idle >= o.patience)) {
    std::fill(free.begin(), free.end(), 0);
    // The rounds take turns between some workers over the whole month, all workers over a few
    // days, and some workers over about half the month. With 30 days and 400 cells, the first kind
    // frees 400 / 30 = 13 workers.
    const int kind = out.rounds % 3;
    int span = kind == 0 ? m.days : std::max(std::min(m.days, 7), m.days / 2);
    int count = std::clamp(o.free_cells / std::max(1, span), 2, m.workers);
    if (kind == 1) {
      // Every worker over a few days.
      count = m.workers;
      span = std::clamp(o.free_cells / std::max(1, m.workers), std::min(m.days, 3), m.days);
    }
    const int first = below(m.days - span + 1);
    std::vector<int> workers(m.workers);
    for (int w = 0; w < m.workers; ++w) workers[w] = w;
    // A partial shuffle: only the first count places need to be a random choice.
    for (int i = 0; i < count && i < m.workers; ++i) std::swap(workers[i], workers[i + below(m.workers - i)]);
    if (broken > 0) {
      // While hard rules are broken, the workers who break them are freed
      // first, over every day.
      std::vector<uint8_t> breaking(m.workers, 0);
      for (const Break& b : HardBreaks(m, out.roster))
        if (b.worker >= 0) breaking[b.worker] = 1;
      // Being stable, it keeps the random order within both groups, so the places left over still
      // go to random workers.
      std::stable_partition(workers.begin(), workers.end(), [&](int w) { return breaking[w] != 0; });
      count = std::clamp(o.free_cells / std::max(1, m.days), 2, m.workers);
      span = m.days;
    }
    for (int i = 0; i < count; ++i)
      for (int d = broken > 0 ? 0 : first; d < (broken > 0 ? m.days : first + span); ++d)
        free[m.Cell(workers[i], d)] = 1;
    solve(&free, o.nodes);
    idle = gained ? 0 : idle + 1;
    ++out.rounds;
    progress.round = out.rounds;
    progress.best = out.score;
    progress.broken = broken;
    progress.words = ScoreWords(m, out.score);
    if (o.progress && !o.progress(progress)) out.stopped = true;
  }
  if (o.seconds > 0 && left() <= 0 && !reached()) out.stopped_by_time = true;
  if (reached()) out.optimal = true;
  out.breaks = HardBreaks(m, out.roster);
  return out;
}

}  // namespace plan
