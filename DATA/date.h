// Calendar arithmetic of the rota: leap years, month lengths, weekdays
// (0 Monday .. 6 Sunday), day distances, the fixed Italian holidays and the
// neighbouring day or month. Pure functions on dates passed by value.
//
// A day number above its month's length stands for the matching day of a
// following month (day 33 of January is 2 February): the generation uses
// that for the days after a month's end. The count of days is wide, so the
// weekday is true for every date.
#pragma once

struct date {
  short da_year;          // in full: 1998
  unsigned char da_day;   // 1..31, larger values run into the next months
  unsigned char da_mon;   // 1..12
};

int bisest(int an);
int confdate(date d1, date d2);
int diffdate(date d1, date d2);
int gioset(date d);
int lunmes(date d);
int ultgio(date d, int g);
int festivo(date d);
int feriale(date d);
date prec(date d);
date succ(date d);
date precn(date d, int g);
date succn(date d, int g);
date meseprec(date d);
date mesesucc(date d);

// How the rota treats a day: a Sunday or fixed holiday (rest for everyone),
// a Saturday that is not a holiday (Saturday figures), or a weekday.
enum class DayKind { Weekday, Saturday, Holiday };
DayKind KindOfDay(date d);
