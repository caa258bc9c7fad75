/*
 * Turns dates into one running day count, serial, from which day distances and weekdays follow;
 * the holiday and day-kind tests and the search for a month's last given weekday all go through
 * gioset to it. Month lengths come from a table plus the leap rule, and the day steppers use them
 * to cross month and year ends. Nothing is kept between calls.
 */
#include "DATA/date.h"

namespace {

// Months outside 1..12 are carried into the year, so no table is read past
// its end (no caller passes one).
void normalise(long& year, long& mon) {
  long m0 = mon - 1;
  // Division rounded down, so months before January borrow a year: month 0 gives carry -1 and
  // becomes December, month 13 gives carry 1 and becomes January.
  long carry = m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
  year += carry;
  mon = m0 - carry * 12 + 1;
}

int month_length(long year, long mon) {
  static const int len[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  normalise(year, mon);
  if (mon == 2) return 28 + bisest(static_cast<int>(year));
  return len[mon];
}

// Days from 1 March of year 0 in the proleptic Gregorian calendar to the 1st
// of the month; the day field then enters linearly.
long serial(date d) {
  long y = d.da_year;
  long m = d.da_mon;
  normalise(y, m);
  // January and February count as the end of the year before, which puts the leap day last in the
  // counted year.
  if (m <= 2) --y;
  long era = (y >= 0 ? y : y - 399) / 400;
  long yoe = y - era * 400;
  long mp = (m + 9) % 12;
  // Days before the month, counted from March as 0: April has mp 1, and (153 + 2) / 5 = 31.
  long doy = (153 * mp + 2) / 5;
  long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe + d.da_day - 1;
}

const date kMonday{1997, 12, 5};  // 12 May 1997

}  // namespace

int bisest(int an) {
  if (an % 400 == 0) return 1;
  if (an % 100 == 0) return 0;
  return an % 4 == 0 ? 1 : 0;
}

int confdate(date d1, date d2) {
  if (d1.da_year != d2.da_year) return d1.da_year < d2.da_year ? -1 : 1;
  if (d1.da_mon != d2.da_mon) return d1.da_mon < d2.da_mon ? -1 : 1;
  if (d1.da_day != d2.da_day) return d1.da_day < d2.da_day ? -1 : 1;
  return 0;
}

int diffdate(date d1, date d2) { return static_cast<int>(serial(d1) - serial(d2)); }

int gioset(date d) {
  // The remainder is negative before the reference Monday: 11 May 1997 gives -1, raised to 6, a
  // Sunday.
  long r = (serial(d) - serial(kMonday)) % 7;
  return static_cast<int>(r < 0 ? r + 7 : r);
}

int lunmes(date d) { return month_length(d.da_year, d.da_mon); }

int ultgio(date d, int g) {
  int n = lunmes(d);
  d.da_day = static_cast<unsigned char>(n);
  int w = gioset(d);
  // Steps back from the month's last day. April 1998 ends on Thursday the 30th (w = 3): Monday
  // gives 30 - 3 + 0 = 27, Saturday 30 - 3 + 5 - 7 = 25.
  return g <= w ? n - w + g : n - w + g - 7;
}

int festivo(date d) {
  if (gioset(d) == 6) return 1;
  static const unsigned char fixed[][2] = {{1, 1},  {6, 1},  {25, 4},  {1, 5},  {15, 8},
                                           {1, 11}, {8, 12}, {25, 12}, {26, 12}};
  for (const auto& h : fixed)
    if (d.da_day == h[0] && d.da_mon == h[1]) return 1;
  return 0;
}

int feriale(date d) { return festivo(d) ? 0 : 1; }

date meseprec(date d) {
  // The day is left as it is, so 31 March becomes day 31 of February; prec overwrites it
  // afterwards.
  if (d.da_mon <= 1) {
    d.da_mon = 12;
    --d.da_year;
  } else {
    --d.da_mon;
  }
  return d;
}

date mesesucc(date d) {
  if (d.da_mon >= 12) {
    d.da_mon = 1;
    ++d.da_year;
  } else {
    ++d.da_mon;
  }
  return d;
}

date prec(date d) {
  if (d.da_day > 1) {
    --d.da_day;
    return d;
  }
  d = meseprec(d);
  // The month must already be stepped back, as lunmes reads it from d: 1 March 1998 becomes 28
  // February.
  d.da_day = static_cast<unsigned char>(lunmes(d));
  return d;
}

date succ(date d) {
  if (d.da_day < lunmes(d)) {
    ++d.da_day;
    return d;
  }
  d = mesesucc(d);
  d.da_day = 1;
  return d;
}

date precn(date d, int g) {
  for (int i = 0; i < g; ++i) d = prec(d);
  return d;
}

date succn(date d, int g) {
  for (int i = 0; i < g; ++i) d = succ(d);
  return d;
}

DayKind KindOfDay(date d) {
  if (festivo(d)) return DayKind::Holiday;
  return gioset(d) == 5 ? DayKind::Saturday : DayKind::Weekday;
}
