/*
 * Turns a checked month into the lines a person reads. CheckLines fills one Text section by
 * section, from title and head count through short days, rules and spread to the tables per worker
 * and per day; the helpers append to that same Text, and Take hands the lines over at the end.
 * Figures come from the RotaCheck, while names, letters and weekdays come from the Month, so both
 * must describe the same month with the same row numbers. Table columns are sized by hand against
 * CHECK_WIDTH, so widening one means narrowing another.
 */
#include "rota/core/check_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Line drops trailing blanks, so callers can pad every column alike, the last one included,
// without lengthening the line.
class Text {
 public:
  void Line(std::string s = "") {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    lines_.push_back(std::move(s));
  }
  // "head: 1, 2, 3", carried on to indented lines where it runs past the width.
  void List(const std::string& head, const int* v, int n) {
    if (n == 0) {
      Line(head + ": nessuno");
      return;
    }
    std::string s = head + Formatted(" (%d):", n);
    for (int i = 0; i < n; ++i) {
      std::string item = Formatted(" %d%s", v[i], i + 1 < n ? "," : "");
      // The item carries its own leading blank and comma, so the test counts everything about to
      // be added. On a wrap the indent replaces that blank: 39 characters plus " 12," would make
      // 43, so the line is closed and the next one starts with "  12,".
      if (s.size() + item.size() > static_cast<std::size_t>(CHECK_WIDTH)) {
        Line(s);
        s = "  ";
        item.erase(0, 1);
      }
      s += item;
    }
    Line(s);
  }
  // Moves the lines out, so it has to be the last call on a Text.
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

// "Lu  3": the weekday and the day.
std::string DayText(const Month& m, int day) {
  // gioset counts from Monday as 0. In a month beginning on a Saturday (5), day 3 gives (5 + 3 -
  // 1) % 7 = 0, a Monday.
  return Formatted("%s%3d", WEEKDAY_SHORT[(gioset(m.First()) + day - 1) % 7], day);
}

int Digits(int v) {
  // Starting at 1 gives 0 its one digit.
  int n = 1;
  while (v >= 10) v /= 10, ++n;
  return n;
}

// "Servono 15 persone al giorno feriale" when a kind of day needs more
// workers than the team has.
void Headline(Text& t, const Month& m, const RotaCheck& k) {
  const int weekday = m.staffing.WeekdayTotal(), saturday = m.staffing.SaturdayTotal();
  if (weekday > k.workers) {
    t.Line(Formatted("Servono %d persone al giorno feriale:", weekday));
    t.Line(Formatted("  la squadra ne ha %d", k.workers));
  }
  if (saturday > k.workers) {
    t.Line(Formatted("Servono %d persone il sabato:", saturday));
    t.Line(Formatted("  la squadra ne ha %d", k.workers));
  }
}

// The columns of the absences' table: the kinds of the book that fit, the
// last one gathering the rest when they do not.
struct KindColumns {
  std::vector<unsigned char> letter;  // 0 for the column of the rest
  bool requests = false;              // a column of requests not honoured
};

KindColumns ColumnsOfKinds(const RotaCheck& k, int room) {
  KindColumns c;
  std::vector<unsigned char> all;
  for (int l = 0; l < 256; ++l) {
    if (k.kinds[l] == 0) continue;
    all.push_back(static_cast<unsigned char>(l));
    c.requests = c.requests || k.kinds[l] == 2;
  }
  // The column of refused requests uses up one of the places. With room 5 and requests present,
  // fit is 4: six kinds then keep the three lowest letters, and column 0 stands for the other
  // three.
  const std::size_t fit = static_cast<std::size_t>(room - c.requests);
  if (all.size() > fit) {
    all.resize(fit - 1);
    all.push_back(0);
  }
  c.letter = all;
  return c;
}

void WorkersHoursAndAbsences(Text& t, const Month& m, const RotaCheck& k) {
  // The fixed part of a row takes 26 characters: name 16, a blank, hours 6, holidays 3. That
  // leaves 15, or five columns of 3.
  const KindColumns c = ColumnsOfKinds(k, (CHECK_WIDTH - 26) / 3);
  t.Line(c.letter.empty() ? "Ore e festivi lavorati" : "Ore, festivi lavorati e assenze");
  std::string head = Formatted("%-16s    Ore Fe", "Nome");
  for (unsigned char l : c.letter) head += l ? Formatted("  %c", l) : std::string(" Al");
  if (c.requests) head += " No";
  t.Line(head);
  for (int r = 0; r < k.workers; ++r) {
    const WorkerCheck& w = k.worker[r];
    std::string row = Formatted("%-16.16s %6s%3d", m.row[r].nom, w.has_hours ? HoursText(w.minutes).c_str() : "-",
                             w.holidays_worked);
    for (unsigned char l : c.letter) {
      int n = 0;
      // Column 0 adds up the kinds of the book that have no column of their own, so each kind is
      // counted in exactly one place.
      if (l)
        n = w.absences[l];
      else
        for (int o = 0; o < 256; ++o) n += k.kinds[o] && std::find(c.letter.begin(), c.letter.end(), o) == c.letter.end() ? w.absences[o] : 0;
      row += Formatted("%3d", n);
    }
    if (c.requests) row += Formatted("%3d", w.requests_refused);
    t.Line(row);
  }
  t.Line("Fe domeniche e festivi lavorati");
  if (std::find(c.letter.begin(), c.letter.end(), 0) != c.letter.end()) t.Line("Al le altre assenze");
  if (c.requests) t.Line("No richieste non accolte");
}

void MostAndFewest(Text& t, const Month& m, const RotaCheck& k, const bool* shown) {
  t.Line("Chi ne ha di pi\x97 e chi di meno");
  // Names one row and how many others share its value: three tied workers show as the first name
  // and " +2".
  auto who = [&](int row, int ties) {
    std::string s = Formatted("%.16s", m.row[row].nom);
    if (ties > 1) s += Formatted(" +%d", ties - 1);
    return s;
  };
  for (int c = 0; c < NCOUNT; ++c) {
    // Weekends are the year's count (F5).
    if ((c < NSHIFT && !shown[c]) || (c == COUNT_MINUTES && !k.hours_known) || c == COUNT_WEEKENDS) continue;
    const Extremes e = ExtremesOf(k, c);
    // Without a row to name, the count gets neither of its two lines.
    if (e.most_row < 0) continue;
    const std::string label = CountLabel(m.shifts, c);
    auto value = [&](int v) { return c == COUNT_MINUTES ? HoursText(v) : std::to_string(v); };
    // Both formats put 16 characters before the name, so values and names line up in the pair.
    // Change one and the other has to follow.
    t.Line(Formatted("%-4s pi\x97  %5s %s", label.c_str(), value(e.most).c_str(), who(e.most_row, e.most_ties).c_str()));
    t.Line(Formatted("     meno %5s %s", value(e.fewest).c_str(), who(e.fewest_row, e.fewest_ties).c_str()));
  }
}

void PerDay(Text& t, const Month& m, const RotaCheck& k, const bool* shown) {
  const unsigned char* letter = m.shifts.letter;
  int most = 0;
  for (int i = 0; i < k.ndays; ++i)
    for (int s = 0; s < NSHIFT; ++s) most = std::max(most, k.day[i].staffed[s]);
  // The widest count sets one width for all columns. It is taken over every shift, even those not
  // shown.
  const int width = std::max(2, Digits(most));
  t.Line("Per giorno: in turno / richiesti");
  std::string head = "Giorno";
  // Each heading is width + 4 characters, like the " %*d/%-2d" cells below, and sets the letter
  // right above the slash.
  for (int s = 0; s < NSHIFT; ++s)
    if (shown[s]) head += std::string(width + 1, ' ') + static_cast<char>(letter[s]) + "  ";
  t.Line(head);
  bool marked = false;
  for (int i = 0; i < k.ndays; ++i) {
    const DayCheck& d = k.day[i];
    std::string row = DayText(m, d.day) + " ";
    for (int s = 0; s < NSHIFT; ++s)
      if (shown[s]) row += Formatted(" %*d/%-2d", width, d.staffed[s], d.needed[s]);
    while (!row.empty() && row.back() == ' ') row.pop_back();
    // The star needs both a shortage and an absence; an absence on a fully staffed day is not
    // marked.
    const bool away = d.short_staffed && d.away > 0;
    marked = marked || away;
    const char* flag = d.short_staffed && d.over_staffed ? "  scop.+ecc." : d.short_staffed ? "  scoperto"
                       : d.over_staffed                  ? "  eccesso"
                                                         : "";
    // Falls back to the short flag when the long one would not fit, counting the star too. Four
    // shifts with two-digit figures make a row of 30; "  scop.+ecc." would bring it to 42, so "
    // s+e" is used.
    if (row.size() + std::strlen(flag) + away > static_cast<std::size_t>(CHECK_WIDTH))
      flag = d.short_staffed && d.over_staffed ? " s+e" : d.short_staffed ? " scop." : " ecc.";
    t.Line(row + flag + (away ? "*" : ""));
  }
  if (marked) t.Line("* con qualcuno assente");
}

void HoursPerDay(Text& t, const Month& m, const RotaCheck& k) {
  t.Line("Ore per giorno");
  std::string row;
  for (int d = 1; d <= k.days; ++d) {
    row += Formatted("%s%s %6s", row.empty() ? "" : "  ", DayText(m, d).c_str(), HoursText(k.day_minutes[d - 1]).c_str());
    // Three days of 12 characters and two gaps of 2 make 40. The second condition writes out the
    // remainder: day 31 gets a line of its own.
    if (d % 3 == 0 || d == k.days) {
      t.Line(row);
      row.clear();
    }
  }
}

}  // namespace

std::string FindingText(const Month& m, const Finding& f) {
  const std::string day = DayText(m, f.day) + " ";
  const std::string what = RowOf(f.rule).say(m, f);
  if (f.row < 0) return day + what;
  // What is wrong matters more than the full name, so only the name is cut. A text of 27
  // characters leaves 41 - (6 + 2 + 27) = 6 for it; max keeps the precision from going negative,
  // which printf would read as no limit.
  const int room = CHECK_WIDTH - static_cast<int>(day.size() + 2 + what.size());
  return day + Formatted("%.*s: ", std::max(0, std::min(room, MAXNOM)), m.row[f.row].nom) + what;
}

std::vector<std::string> CheckLines(const Month& m, const RotaCheck& k) {
  Text t;
  t.Line(Formatted("Verifica: %s %d", k.month >= 1 && k.month <= 12 ? stm[k.month - 1] : "?", k.year));
  // Without a developed month there are no figures to show, so the text ends here.
  if (!k.developed) {
    t.Line();
    t.Line("Il mese non \x8A sviluppato:");
    t.Line("non c'\x8A nulla da verificare.");
    return t.Take();
  }
  const unsigned char* letter = m.shifts.letter;
  bool shown[NSHIFT];
  // Settled once, so that every table leaves out the same shifts.
  for (int s = 0; s < NSHIFT; ++s) shown[s] = ShiftShown(k, s);
  t.Line(Formatted("%d %s, %d giorni", k.workers, k.workers == 1 ? "lavoratore" : "lavoratori", k.days));
  Headline(t, m, k);
  t.Line();
  t.List("Giorni scoperti", k.short_days, k.nshort);
  t.List("Giorni in eccesso", k.over_days, k.nover);
  if (k.nshort > 0) {
    t.Line("Turni mancanti nel mese:");
    std::string missing = " ";
    for (int s = 0; s < NSHIFT; ++s)
      if (shown[s]) missing += Formatted(" %c %d ", letter[s], k.missing[s]);
    t.Line(missing);
  }
  t.Line();
  if (k.findings.empty()) {
    t.Line("Regole: nessuna violazione");
  } else {
    t.Line(Formatted("Regole (%zu):", k.findings.size()));
    for (const Finding& f : k.findings) t.Line(FindingText(m, f));
  }
  t.Line();
  t.Line("Divario tra i lavoratori (max - min):");
  std::string spread = " ";
  for (int s = 0; s < NSHIFT; ++s)
    if (shown[s]) spread += Formatted(" %c %d ", letter[s], k.spread[s]);
  t.Line(spread + Formatted(" sabati %d", k.saturday_spread));

  t.Line();
  t.Line("Per lavoratore");
  // This table fills the width exactly: 17 for the name, four shifts of 3 and four totals of 3
  // make 41. There is no room for another column.
  std::string head = Formatted("%-16s ", "Nome");
  for (int s = 0; s < NSHIFT; ++s)
    if (shown[s]) head += Formatted("  %c", letter[s]);
  t.Line(head + Formatted("  %c Sa Lv Fi", letter[FREE]));
  for (int r = 0; r < k.workers; ++r) {
    const WorkerCheck& w = k.worker[r];
    std::string row = Formatted("%-16.16s ", m.row[r].nom);
    for (int s = 0; s < NSHIFT; ++s)
      if (shown[s]) row += Formatted("%3d", w.shifts[s]);
    t.Line(row + Formatted("%3d%3d%3d%3d", w.free_days, w.saturdays, w.working_days, w.longest_run));
  }
  t.Line(Formatted("%c liberi, Sa sabati lavorati,", letter[FREE]));
  t.Line("Lv giorni lavorati, Fi i pi\x97 di fila");

  t.Line();
  WorkersHoursAndAbsences(t, m, k);
  t.Line();
  MostAndFewest(t, m, k, shown);
  t.Line();
  PerDay(t, m, k, shown);
  if (k.hours_known) {
    t.Line();
    HoursPerDay(t, m, k);
  }
  return t.Take();
}
