// A month as the export formats see it: texts in
// UTF-8, each day's kind and weekday, each cell as what it means (a shift,
// the free day, the rest mark, an absence of a kind of the folder's book,
// nothing). Taken once per export.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DATA/date.h"
#include "rota/core/absences.h"
#include "rota/core/check.h"
#include "rota/core/month.h"

namespace rota_export {


// What a cell holds.
enum class Cell { Shift, Free, Rest, Blank, Absence, Other };

struct CellView {
  Cell kind = Cell::Blank;
  int shift = -1;   // 0..3 for Cell::Shift
  int absence = -1;  // for Cell::Absence, its kind in MonthView::absence
  char letter = 0;  // the byte as stored; printable ASCII for shifts and the free day
};

struct ShiftView {
  char letter = 0;    // the current letter (code page 437 byte)
  std::string text;   // the letter in UTF-8
  std::string desc;   // the description in UTF-8, blanks only between words, one each
};

// A kind of absence or request of the book.
struct KindView {
  char letter = 0;   // code page 437 byte
  std::string text;  // the letter in UTF-8
  std::string desc;  // "Ferie", in UTF-8
  bool request = false;
  bool used = false;  // some cell of the month holds it
};

struct WorkerView {
  std::string name;  // UTF-8
  std::string raw;   // the name as stored (code page 437)
  CellView cell[MAXGIO];
};

struct MonthView {
  int month = 0, year = 0, days = 0;
  std::string month_name;  // "Dicembre"
  std::string title;       // "Dicembre 2026"
  date day[MAXGIO] = {};
  DayKind kind[MAXGIO] = {};
  int weekday[MAXGIO] = {};  // 0 Monday .. 6 Sunday
  ShiftView shift[NSHIFT + 1];  // A-D, then the free day
  int weekday_figure[NSHIFT] = {}, saturday_figure[NSHIFT] = {};
  std::vector<WorkerView> worker;  // NT of them, in list order
  std::vector<KindView> absence;  // with WithAbsences, the book's kinds whose letter no shift has, in its order

  // The figure of shift s on day index j: its weekday or Saturday figure, 0
  // on Sundays and holidays.
  int Figure(int s, int j) const;
};

// The view of month m; extra_holidays (bit d-1 for day d, from Regole.txt)
// are holidays.
MonthView ViewOfMonth(const Month& m, std::uint32_t extra_holidays = 0);
// The view with the book's kinds: a cell holding the letter of one of them
// is that absence or request (a kind lettered as a shift is left out).
MonthView WithAbsences(MonthView v, const AbsenceBook& book);

// One code page 437 byte in UTF-8.
std::string Utf8(char byte);

}  // namespace rota_export
