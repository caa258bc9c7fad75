// The published benchmark's instance 1 through the reader, the mapping, the
// solver and the benchmark's own scorer: its proven optimum, 607.
#include <gtest/gtest.h>

#include "bench/nrp/instance.h"
#include "bench/nrp/mapping.h"
#include "bench/nrp/scorer.h"
#include "rota/plan/cbc_solver.h"
#include "rota/plan/rounds.h"

namespace nrp {
namespace {

TEST(Nrp, InstanceOneIsSolvedToItsOptimumAsTheScorerCountsIt) {
  const Result<Instance> in = ReadInstance(ORSEL_NRP_INSTANCES "/Instance1.txt");
  ASSERT_TRUE(in) << in.why();
  ASSERT_EQ(in->staff.size(), 8u);
  ASSERT_EQ(in->days, 14);
  const plan::Model m = ModelOf(*in);
  const plan::Outcome out = plan::Optimise(m, *plan::MakeCbcSolver(), plan::RoundsOptions{});
  const Verdict v = Score(*in, AssignmentOf(out.roster));
  EXPECT_TRUE(v.broken.empty()) << v.broken.front();
  EXPECT_EQ(v.objective, 607);
  EXPECT_EQ(out.score.total, 607);  // the model weighs as the benchmark does
}

TEST(Nrp, TheScorerCountsEachPartOfTheObjectiveAndEveryHardBreak) {
  const Result<Instance> in = ParseInstance(
      "SECTION_HORIZON\n7\nSECTION_SHIFTS\nE,480,\nL,480,E\n"
      "SECTION_STAFF\nA,E=7|L=7,2880,0,2,2,2,0\n"
      "SECTION_DAYS_OFF\nA,6\n"
      "SECTION_SHIFT_ON_REQUESTS\nA,0,E,4\n"
      "SECTION_SHIFT_OFF_REQUESTS\nA,1,L,3\n"
      "SECTION_COVER\n0,E,1,100,1\n1,L,0,100,7\n2,E,2,100,1\n");
  ASSERT_TRUE(in) << in.why();
  // L L E - E E E: L then E, one day off between runs, two runs of three
  // (at most two), a weekend worked, day 6 worked though off.
  const Assignment a = {{1, 1, 0, -1, 0, 0, 0}};
  const Verdict v = Score(*in, a);
  // The on request refused, the off one not honoured, one short on day 0
  // and on day 2, one over on day 1.
  EXPECT_EQ(v.objective, 4 + 3 + 100 + 100 + 7);
  EXPECT_EQ(v.broken.size(), 6u);
}

}  // namespace
}  // namespace nrp
