#include "rota/core/report_text.h"

#include <algorithm>

#include "DATA/date.h"
#include "rota/core/text_reader.h"

namespace {


// Box characters of code page 437.
constexpr char H2 = '\xCD';   // double horizontal
constexpr char V2 = '\xBA';   // double vertical
constexpr char V1 = '\xB3';   // single vertical
constexpr char H1 = '\xC4';   // single horizontal

constexpr char FORM_FEED = '\x0C';

// A line of the table's frame: `left`, 16 times `fill` and `joint` under
// the name column, then the 31 day columns as `cell` joined by `cross`, then
// `right`.
void Rule(std::string& out, char left, char fill, char joint, char cell, char cross, char right) {
  out += left;
  for (int i = 0; i < MAXNOM; ++i) out += fill;
  out += joint;
  out += cell;
  for (int d = 2; d <= MAXGIO; ++d) {
    out += cross;
    out += cell;
  }
  out += right;
  out += '\n';
}

// A row of the table: its 18-character start, then day by day the character
// of the day for the month's l days and a blank for the rest.
template <class DayChar>
void Row(std::string& out, char left, const char* label, int l, DayChar day) {
  AppendPrintf(out, "%c%-16.16s%c", left, label, V2);
  for (int d = 1; d <= MAXGIO; ++d) {
    if (d > 1) out += V1;
    out += d <= l ? day(d) : ' ';
  }
  out += V2;
  out += '\n';
}

void TitleRule(std::string& out, char left, char right) {
  out += left;
  for (int i = 0; i < 78; ++i) out += H2;
  out += right;
  out += '\n';
}

void Legend(std::string& out, const Shifts& s, int d1, int d2) {
  AppendPrintf(out, "%c    %c : %-20.21s %6s %c : %-20.21s %16s %c\n", V2, s.letter[d1], s.desc[d1], "", s.letter[d2],
               s.desc[d2], "", V2);
}

void Page(std::string& out, const Month& m, int nump, int totp) {
  const int l = m.Days();
  const int g0 = gioset(m.First());

  TitleRule(out, '\xC9', '\xBB');
  AppendPrintf(out, "%c      CALVENDORI      -     Mese di %10s %4d     -    Pagina %1d / %1d     %c\n", V2,
               stm[m.month - 1], m.year, nump, totp, V2);
  TitleRule(out, '\xC8', '\xBC');
  TitleRule(out, '\xC9', '\xBB');
  Legend(out, m.shifts, 0, 3);
  Legend(out, m.shifts, 1, FREE);
  AppendPrintf(out, "%c    %c : %-20.21s %6s %c   %-20s %16s %c\n", V2, m.shifts.letter[2], m.shifts.desc[2], "", ' ',
               "", "", V2);
  TitleRule(out, '\xC8', '\xBC');

  Rule(out, ' ', ' ', '\xC9', H2, '\xD1', '\xBB');
  Row(out, ' ', "", l, [](int d) { return d < 10 ? ' ' : static_cast<char>('0' + d / 10); });
  Row(out, ' ', "", l, [](int d) { return static_cast<char>('0' + d % 10); });
  Row(out, ' ', "", 0, [](int) { return ' '; });
  Row(out, ' ', "", l, [g0](int d) { return WEEKDAY_SHORT[(g0 + d - 1) % 7][0]; });
  Rule(out, '\xC9', H2, '\xCE', H2, '\xD8', '\xB9');

  const int from = (nump - 1) * REPORT_WORKERS_PER_PAGE;
  const int to = std::min(nump * REPORT_WORKERS_PER_PAGE, m.workers);
  for (int i = from; i < to; ++i) {
    const lav& w = m.row[i];
    Row(out, V2, w.nom, l, [&w](int d) { return w.tur[d - 1]; });
    if (i + 1 < to) Rule(out, '\xC7', H1, '\xD7', H1, '\xC5', '\xB6');
  }
  Rule(out, '\xC8', H2, '\xCA', H2, '\xCF', '\xBC');
  out += FORM_FEED;
}

}  // namespace

int ReportPages(int workers) { return workers > 0 ? (workers - 1) / REPORT_WORKERS_PER_PAGE + 1 : 0; }

std::string ReportText(const Month& m) {
  std::string out;
  const int totp = ReportPages(m.workers);
  for (int nump = 1; nump <= totp; ++nump) Page(out, m, nump, totp);
  return out;
}
