/*
 * Tests the calendar functions in two ways: a table of chosen edge cases, and a walk through four
 * centuries checked against std::chrono. D builds dates and N flattens them into numbers, so that
 * table rows and the walk can compare whole dates as plain integers. The table holds what the walk
 * cannot reach, such as days past the month's end and negative step counts.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "DATA/date.h"

namespace {

// Takes day, month, year, but the struct is filled year, day, month. Nothing is range checked, so
// D(33, 1, 1998) stays day 33, as several cases need.
date D(int d, int m, int y) {
  return date{static_cast<short>(y), static_cast<unsigned char>(d), static_cast<unsigned char>(m)};
}
// A date as one comparable number, yyyymmdd (day kept even when past the month's end).
long N(date d) { return d.da_year * 10000L + d.da_mon * 100L + d.da_day; }

// Results are widened to long so that flags, day counts, weekdays and flattened dates fit one
// table.
struct Case {
  const char* what;
  long got;
  long want;
};

TEST(Calendar, EdgeCases) {
  // Weekdays run from Monday 0 to Sunday 6. Day counts carry a day past the month's end forward,
  // so day 33 of January 1998 is 2 February, a Monday, giving 0. Fixed holidays go by the day and
  // month as written: day 32 of December is not 1 January. The two dates marked 16-bit lie 32769
  // days before and 32768 days after 12 May 1997, each one step outside a signed 16-bit range.
  // Month steps keep the day, so 31 March becomes 31 February, and negative step counts leave the
  // date unchanged.
  const Case cases[] = {
      {"bisest 2000", bisest(2000), 1},
      {"bisest 1900", bisest(1900), 0},
      {"bisest 2100", bisest(2100), 0},
      {"bisest 1996", bisest(1996), 1},
      {"bisest 1997", bisest(1997), 0},
      {"lunmes Feb 2000", lunmes(D(1, 2, 2000)), 29},
      {"lunmes Feb 1900", lunmes(D(1, 2, 1900)), 28},
      {"lunmes ignores the day", lunmes(D(31, 4, 1998)), 30},
      {"gioset 12 May 1997", gioset(D(12, 5, 1997)), 0},
      {"gioset 11 May 1997", gioset(D(11, 5, 1997)), 6},
      {"gioset 1 Jan 2000", gioset(D(1, 1, 2000)), 5},
      {"gioset 29 Feb 2000", gioset(D(29, 2, 2000)), 1},
      {"gioset day 33 of Jan 1998", gioset(D(33, 1, 1998)), 0},
      {"gioset 2 Feb 1998", gioset(D(2, 2, 1998)), 0},
      {"gioset 24 Aug 1907 (16-bit count would fail)", gioset(D(24, 8, 1907)), 5},
      {"gioset 28 Jan 2087 (16-bit count would fail)", gioset(D(28, 1, 2087)), 1},
      {"diffdate 1 Mar 2000 - 28 Feb 2000", diffdate(D(1, 3, 2000), D(28, 2, 2000)), 2},
      {"diffdate reversed", diffdate(D(28, 2, 2000), D(1, 3, 2000)), -2},
      {"diffdate across a year", diffdate(D(1, 1, 1998), D(31, 12, 1997)), 1},
      {"diffdate equal", diffdate(D(5, 6, 2001), D(5, 6, 2001)), 0},
      {"diffdate day 33 of Jan = 2 Feb", diffdate(D(33, 1, 1998), D(2, 2, 1998)), 0},
      {"diffdate day past the end, later month", diffdate(D(1, 2, 1998), D(33, 1, 1998)), -1},
      {"confdate equal", confdate(D(3, 3, 2003), D(3, 3, 2003)), 0},
      {"confdate 31 Jan < 1 Feb", confdate(D(31, 1, 1998), D(1, 2, 1998)), -1},
      {"confdate later year", confdate(D(1, 1, 1999), D(31, 12, 1998)), 1},
      {"festivo 25 Apr 1998", festivo(D(25, 4, 1998)), 1},
      {"festivo 25 Apr 2024", festivo(D(25, 4, 2024)), 1},
      {"festivo a Sunday", festivo(D(4, 1, 1998)), 1},
      {"festivo Easter Monday 2024", festivo(D(1, 4, 2024)), 0},
      {"festivo 2 Jun", festivo(D(2, 6, 1998)), 0},
      {"festivo 26 Dec", festivo(D(26, 12, 2023)), 1},
      {"festivo day 32 of Dec is not 1 Jan", festivo(D(32, 12, 1998)), 0},
      {"festivo day 34 of Jan 1998 (a Wednesday)", festivo(D(34, 1, 1998)), 0},
      {"festivo day 32 of Jan 1998 (a Sunday)", festivo(D(32, 1, 1998)), 1},
      {"feriale 2 Jan 1998", feriale(D(2, 1, 1998)), 1},
      {"feriale 1 Jan 1998", feriale(D(1, 1, 1998)), 0},
      {"prec 1 Mar 2000", N(prec(D(1, 3, 2000))), 20000229},
      {"prec 1 Jan 2000", N(prec(D(1, 1, 2000))), 19991231},
      {"prec 15 Jun", N(prec(D(15, 6, 2000))), 20000614},
      {"succ 31 Dec 1999", N(succ(D(31, 12, 1999))), 20000101},
      {"succ 28 Feb 1999", N(succ(D(28, 2, 1999))), 19990301},
      {"succ 28 Feb 2000", N(succ(D(28, 2, 2000))), 20000229},
      {"precn 0", N(precn(D(1, 3, 2000), 0)), 20000301},
      {"precn -3", N(precn(D(1, 3, 2000), -3)), 20000301},
      {"precn 3", N(precn(D(1, 3, 2000), 3)), 20000227},
      {"succn -1", N(succn(D(31, 12, 1999), -1)), 19991231},
      {"succn 60", N(succn(D(1, 1, 2000), 60)), 20000301},
      {"meseprec 31 Mar 1998 keeps day 31", N(meseprec(D(31, 3, 1998))), 19980231},
      {"meseprec Jan", N(meseprec(D(10, 1, 1998))), 19971210},
      {"mesesucc Dec 1998", N(mesesucc(D(17, 12, 1998))), 19990117},
      {"mesesucc Jan 31 keeps day", N(mesesucc(D(31, 1, 1999))), 19990231},
      {"ultgio Jan 1998 Monday", ultgio(D(9, 1, 1998), 0), 26},
      {"ultgio Jan 1998 Sunday", ultgio(D(1, 1, 1998), 6), 25},
      {"ultgio Jan 1998 Saturday (last day)", ultgio(D(1, 1, 1998), 5), 31},
      {"ultgio Feb 1999 Sunday", ultgio(D(1, 2, 1999), 6), 28},
      {"KindOfDay a Saturday", long(KindOfDay(D(13, 1, 2024))), long(DayKind::Saturday)},
      {"KindOfDay a Saturday holiday (1 Nov 2025)", long(KindOfDay(D(1, 11, 2025))), long(DayKind::Holiday)},
      {"KindOfDay a Sunday", long(KindOfDay(D(7, 1, 2024))), long(DayKind::Holiday)},
      {"KindOfDay a weekday", long(KindOfDay(D(2, 1, 2024))), long(DayKind::Weekday)},
      {"KindOfDay day 32 of Dec 1998 (a Friday)", long(KindOfDay(D(32, 12, 1998))), long(DayKind::Weekday)},
  };
  // EXPECT rather than ASSERT, so one failing row does not hide the others; what names the row.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// The day count and the weekday against the standard calendar, day by day
// over four centuries and beyond the 16-bit range of the old count.
TEST(Calendar, AgreesWithTheStandardCalendar) {
  using namespace std::chrono;
  // 12 May 1997 is a Monday, and the day counts below are measured from it.
  const sys_days ref = sys_days{year{1997} / May / 12};
  date d = D(1, 1, 1800);
  // The range has 146097 days and includes both kinds of century year: 2000 is a leap year, while
  // 1800, 1900 and 2100 are not.
  for (sys_days s = sys_days{year{1800} / January / 1}; s < sys_days{year{2200} / January / 1};
       s += days{1}) {
    year_month_day ymd{s};
    // Checks that succ has kept d in step with s. The assertions stop at the first bad day, since
    // d feeds every later step and one slip would repeat to the end.
    ASSERT_EQ(N(d), int(ymd.year()) * 10000L + unsigned(ymd.month()) * 100L + unsigned(ymd.day()));
    // Dates before the reference give negative counts on both sides, which checks the sign of
    // diffdate too.
    ASSERT_EQ(diffdate(d, D(12, 5, 1997)), (s - ref).count());
    // The ISO encoding runs from Monday 1 to Sunday 7, so one less matches gioset.
    ASSERT_EQ(gioset(d), int(weekday{s}.iso_encoding()) - 1);
    // A day must be exactly one of the two, so a Saturday that is no holiday counts as feriale.
    ASSERT_EQ(festivo(d) + feriale(d), 1);
    date n = succ(d);
    // Stepping forward and back must return to the same date, also across month and year ends.
    ASSERT_EQ(N(prec(n)), N(d));
    ASSERT_EQ(diffdate(n, d), 1);
    d = n;
  }
}

}  // namespace
