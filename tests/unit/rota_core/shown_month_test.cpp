#include <cstring>

#include "rota/core/shown_month.h"
#include "rota/core/state.h"
#include "support.h"

namespace {

using ShownMonth = RotaTest;

// A month put into the globals comes back out the same, the totals follow
// its figures, and the records past its workers keep what they held.
TEST_F(ShownMonth, ValueInAndOutOfTheGlobals) {
  Month m;
  m.month = 2;
  m.year = 2028;
  m.workers = 3;
  m.staffing.weekday[0] = 2;
  m.staffing.saturday[2] = 1;
  m.shifts = DefaultShifts();
  m.shifts.letter[1] = 'P';
  std::strcpy(m.shifts.desc[3], "Notte 22-6");
  for (int r = 0; r < 3; ++r) {
    std::snprintf(m.row[r].nom, sizeof m.row[r].nom, "W%d", r);
    std::memset(m.row[r].tur, 'A' + r, MAXGIO);
  }
  m.developed = true;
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
