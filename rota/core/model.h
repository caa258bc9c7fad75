// The rota's limits and its one record: what a worker's row and a day's cell
// are. Shared by the month as a value (month.h) and the program's storage
// of the month shown (state.h).
#pragma once

constexpr int MAXLAV = 100;    // workers in the list
constexpr int MAXNOM = 16;     // characters of a name
constexpr int MAXGIO = 31;     // day cells of a worker
constexpr int MAXVIS = 17;     // worker rows on screen
constexpr int MAXDESC = 21;    // characters of a shift description
constexpr int MAXFIG = 50;     // a staffing figure
constexpr int TTCOL = 70;      // columns of a work-table row, terminator included

constexpr int NSHIFT = 4;      // the working shifts A-D, in this order
constexpr int FREE = NSHIFT;   // the free day's place after them (letters, descriptions)

constexpr char RIPOSO = '\xB0';  // rest mark of Sundays and holidays
constexpr char VUOTO = ' ';      // no assignment

extern const char* const stm[12];           // the month names, month m at stm[m-1]
extern const char* const WEEKDAY_SHORT[7];  // "Lu" to "Do", Monday first (gioset's numbers)

struct lav {
  char nom[MAXNOM + 1];  // without trailing blanks
  char tur[MAXGIO + 1];  // tur[d-1] is day d; tur[31] always the terminator
};
