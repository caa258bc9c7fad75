// The model on small rosters against brute force: for each rule alone, the
// solver's roster breaks no hard rule and costs what the best roster found
// by trying every one costs.
#include <gtest/gtest.h>

#include <functional>

#include "rota/plan/cbc_solver.h"
#include "rota/plan/mip.h"
#include "rota/plan/rounds.h"

namespace plan {
namespace {

// Two workers, five days (a Saturday and a Sunday last), two shifts; the
// figures ask for one on each shift every day.
Model Small() {
  // With two workers, five days and two shifts the brute force stays affordable. A larger roster
  // multiplies its work exponentially.
  Model m(2, 5, 2);
  m.worker_name = {"Rossi Mario", "Bianchi Anna"};
  for (int d = 0; d < 5; ++d)
    for (int s = 0; s < 2; ++s) m.cover.push_back({d, s, 1, 10, 3});
  return m;
}

// The cheapest roster breaking no hard rule, by trying all; -1 when none.
long long BruteForce(const Model& m) {
  Roster r(m.workers, m.days);
  // Each cell takes one value per shift plus one for off, so 10 cells of 3 values give 3^10 =
  // 59049 rosters to try.
  const int cells = m.workers * m.days, values = m.shifts + 1;
  long long best = -1;
  std::vector<int> digit(cells, 0);
  for (;;) {
    // Digits run from 0 to 2 and cell values from -1 to 1, hence the shift by one.
    for (int i = 0; i < cells; ++i) r.value[i] = digit[i] - 1;
    if (HardBreaks(m, r).empty()) {
      const long long v = Evaluate(m, r).total;
      if (best < 0 || v < best) best = v;
    }
    // Counts up like an odometer: a digit reaching 3 returns to 0 and carries, so 2,2,0 becomes
    // 0,0,1. When the carry leaves the last cell, every roster has been tried.
    int i = 0;
    while (i < cells && ++digit[i] == values) digit[i++] = 0;
    if (i == cells) return best;
  }
}

// One rule to add to a fresh small model, and the text that names it in a failure.
struct Case {
  const char* rule;
  std::function<void(Model&)> add;
};

const Case CASES[] = {
    {"figures alone", [](Model&) {}},
    {"a forbidden cell and a pin", [](Model& m) { m.Forbid(0, 1, 0), m.Pin(1, 2, 1); }},
    {"days worked at most 2", [](Model& m) {
       Limit l{0, {}, 0, 0, 2, "giorni=2", "giorni"};
       for (int d = 0; d < 5; ++d) l.terms.push_back({0, d, ANY, 1});
       m.limits.push_back(l);
     }},
    {"days worked at least 4, one pinned off", [](Model& m) {
       // With day 0 pinned off, only days 1 to 4 remain, so the minimum of 4 forces worker 1 to
       // work all of them.
       Limit l{1, {}, 0, 4, 5, "giorni=4-5", "giorni"};
       for (int d = 0; d < 5; ++d) l.terms.push_back({1, d, ANY, 1});
       m.limits.push_back(l);
       m.Pin(1, 0, OFF);
     }},
    {"B never followed by A the next day", [](Model& m) {
       for (int w = 0; w < 2; ++w)
         for (int d = 0; d + 1 < 5; ++d) m.pairs.push_back({w, d, 1, d + 1, 0});
     }},
    {"at most 2 days in a row, 1 worked before", [](Model& m) {
       for (Runs& r : m.runs) r.max_work = 2;
       // The day worked before counts towards the run: working days 0 and 1 as well would make
       // three.
       m.history[1] = {true, 1, 0, 0};
     }},
    {"at least 3 days in a row", [](Model& m) {
       for (Runs& r : m.runs) r.min_work = 3;
     }},
    {"at least 3 days in a row, an absence as an edge", [](Model& m) {
       for (Runs& r : m.runs) r.min_work = 3;
       m.Pin(0, 2, OFF);
       // The pin leaves only two days on either side, too few for a run of three. The edge mark
       // lets a run beside the absence be shorter.
       m.edge[m.Cell(0, 2)] = 1;
     }},
    {"at least 2 days off in a row, 1 off before", [](Model& m) {
       for (Runs& r : m.runs) r.min_off = 2;
       m.history[0] = {true, 0, 1, OFF};
     }},
    {"at least 3 days off in a row, 2 off before that day 0 may not end", [](Model& m) {
       for (Runs& r : m.runs) r.min_off = 3;
       // Two of the three days off are already taken, so worker 0 must also be off on day 0.
       m.history[0] = {true, 0, 2, OFF};
     }},
    {"at least 3 days in a row, an absence just before, day 1 off", [](Model& m) {
       for (Runs& r : m.runs) r.min_work = 3;
       m.history[0] = {true, 0, 1, OFF, true, true};
       m.Pin(0, 1, OFF);
     }},
    {"at least 2 days off in a row, an absence among them", [](Model& m) {
       for (Runs& r : m.runs) r.min_off = 2;
       m.Pin(0, 2, OFF);
       m.edge[m.Cell(0, 2)] = 1;
     }},
    {"at most one of two weekends", [](Model& m) {
       for (int w = 0; w < 2; ++w) {
         Groups& g = m.groups.emplace_back();
         g.worker = w;
         // Day 1 stands in for a first weekend. Days 3 and 4 form one group, so working both uses
         // up one weekend, not two.
         g.groups = {{{w, 1, ANY, 1}}, {{w, 3, ANY, 1}, {w, 4, ANY, 1}}};
         g.high = 1;
         g.label = "fine settimana=1";
       }
     }},
    {"wishes and a request off", [](Model& m) {
       m.wishes.push_back({0, 0, OFF, true, 20, Part::Request});
       m.wishes.push_back({1, 3, 0, false, 5, Part::Request});
       m.wishes.push_back({1, 4, 1, true, 2, Part::Continuity});
     }},
    {"a spread of days worked", [](Model& m) {
       // The two empty lists must be there, because the loop indexes counts by worker without
       // growing it.
       Spread s{Part::SpreadDays, {0, 1}, {3, 0}, {{}, {}}, 4};
       for (int w = 0; w < 2; ++w)
         for (int d = 0; d < 5; ++d) s.counts[w].push_back({w, d, ANY, 1});
       m.spreads.push_back(s);
     }},
};

TEST(PlanModel, EachRuleAloneReachesTheBruteForceOptimum) {
  const std::unique_ptr<Solver> cbc = MakeCbcSolver();
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.rule);
    Model m = Small();
    c.add(m);
    const long long best = BruteForce(m);
    // A result of -1 would mean the case allows no roster, leaving no optimum to compare with.
    ASSERT_GE(best, 0);
    const Outcome out = Optimise(m, *cbc, RoundsOptions{});
    EXPECT_TRUE(out.breaks.empty()) << out.breaks.front().why;
    // Costs are compared, not rosters, since several rosters may tie for the best.
    EXPECT_EQ(out.score.total, best);
    EXPECT_TRUE(out.optimal);
    EXPECT_LE(out.bound, best + 1e-6);
  }
}

TEST(PlanModel, ALimitNoCellsCanMeetIsNamed) {
  Model m = Small();
  m.worker_name[1] = "Bianchi Anna";
  // Two of the five days are pinned off below, so at most 3 can be worked against a minimum of 4.
  Limit l{1, {}, 0, 4, 5, "giorni=4-5", "giorni senza assenze"};
  for (int d = 0; d < 5; ++d) l.terms.push_back({1, d, ANY, 1});
  m.limits.push_back(l);
  m.Pin(1, 1, OFF);
  m.Pin(1, 3, OFF);
  const std::vector<Break> why = Impossible(m);
  ASSERT_EQ(why.size(), 1u);
  EXPECT_EQ(why[0].why, "Bianchi Anna: giorni=4-5 ma solo 3 giorni senza assenze");
}

TEST(PlanModel, SlackShowsARuleNoRosterKeeps) {
  // Three days in a row at least, one worked before, the first day pinned
  // to work and the second off.
  Model m = Small();
  for (Runs& r : m.runs) r.min_work = 3;
  // The day before plus day 0 make a run of two, which the day off on day 1 cuts short of three.
  // Only worker 0 is caught this way.
  m.history[0] = {true, 1, 0, 0};
  m.Pin(0, 0, 0);
  m.Pin(0, 1, OFF);
  const Outcome out = Optimise(m, *MakeCbcSolver(), RoundsOptions{});
  ASSERT_FALSE(out.breaks.empty());
  EXPECT_EQ(out.breaks[0].worker, 0);
}

}  // namespace
}  // namespace plan
