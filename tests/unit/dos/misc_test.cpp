/*
 * Checks two calls of the dos layer: the date it reports against the local clock, and the heap's
 * refusal once a set number of allocations is used up.
 */
#include <ctime>

#include "tests/unit/dos/scratch.h"

namespace dos_test {
namespace {

TEST(Date, IsTodayInLocalTime) {
  dos::dosdate d{};
  std::time_t before = std::time(nullptr);
  dos::getdate(&d);
  std::tm t{};
  ::localtime_r(&before, &t);
  // Around midnight the two readings may fall on different days.
  if (t.tm_hour == 23 && t.tm_min == 59) GTEST_SKIP();
  EXPECT_EQ(d.da_year, t.tm_year + 1900);
  EXPECT_EQ(d.da_mon, t.tm_mon + 1);
  EXPECT_EQ(d.da_day, t.tm_mday);
}

TEST(Heap, RunsOutWhenTold) {
  dos::testing::fail_allocations_after(2);
  void* a = dos::farmalloc(100);
  void* b = dos::farmalloc(100);
  EXPECT_NE(a, nullptr);
  EXPECT_NE(b, nullptr);
  // The two allowed allocations are spent, so even one byte is refused, and refused again until
  // reset().
  EXPECT_EQ(dos::farmalloc(1), nullptr);
  EXPECT_EQ(dos::farmalloc(1), nullptr);
  dos::testing::reset();
  void* c = dos::farmalloc(1 << 20);
  EXPECT_NE(c, nullptr);
  for (void* p : {a, b, c}) dos::farfree(p);
}

}  // namespace
}  // namespace dos_test
