#include <cstring>

#include "rota/core/shown_month.h"
#include "rota/core/state.h"
#include "support.h"
#include "tests/support/month.h"

namespace {

using ShownMonth = RotaTest;

// A month put into the month shown comes back out the same, the totals
// follow its figures, and the records past its workers keep what they held.
TEST_F(ShownMonth, ValueInAndOutOfTheGlobals) {
  Month m = support::MakeMonth({.month = 2,
                                .year = 2028,
                                .cells = {std::string(MAXGIO, 'A'), std::string(MAXGIO, 'B'), std::string(MAXGIO, 'C')},
                                .staffing = support::Figures({2, 0, 0, 0}, {0, 0, 1, 0})});
  m.shifts.letter[1] = 'P';
  std::strcpy(m.shifts.desc[3], "Notte 22-6");
  SAL = 1;

  ShowMonth(m);
  EXPECT_EQ(NTL, 2);
  EXPECT_EQ(NTS, 1);
  EXPECT_EQ(turB, 'P');
  EXPECT_EQ(SAL, 1) << "saved or not is the caller's";
  EXPECT_STREQ(L[3].nom, "Lavoratore 4");

  const Month back = MonthShown();
  EXPECT_EQ(back.month, 2);
  EXPECT_EQ(back.year, 2028);
  EXPECT_EQ(back.workers, 3);
  EXPECT_EQ(back.staffing, m.staffing);
  EXPECT_EQ(std::memcmp(&back.shifts, &m.shifts, sizeof m.shifts), 0);
  EXPECT_EQ(std::memcmp(back.row, m.row, 3 * sizeof(lav)), 0);
  EXPECT_TRUE(back.developed);
}

TEST_F(ShownMonth, WorkerCountOutsideTheLimitsIsTakenIntoThem) {
  NT = 250;
  EXPECT_EQ(MonthShown().workers, MAXLAV);
  NT = -3;
  EXPECT_EQ(MonthShown().workers, 0);
}

}  // namespace
