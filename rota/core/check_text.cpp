#include "rota/core/check_text.h"

#include <cstdarg>
#include <cstdio>

namespace {

std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* fmt, ...) {
  char buf[128];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  return buf;
}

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
    std::string s = head + Format(" (%d):", n);
    for (int i = 0; i < n; ++i) {
      std::string item = Format(" %d%s", v[i], i + 1 < n ? "," : "");
      if (s.size() + item.size() > static_cast<std::size_t>(CHECK_WIDTH)) {
        Line(s);
        s = "  ";
        item.erase(0, 1);
      }
      s += item;
    }
    Line(s);
  }
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> CheckLines(const Month& m, const RotaCheck& k) {
  Text t;
  t.Line(Format("Verifica: %s %d", k.month >= 1 && k.month <= 12 ? stm[k.month - 1] : "?", k.year));
  if (!k.developed) {
    t.Line();
    t.Line("Il mese non \x8A sviluppato:");
    t.Line("non c'\x8A nulla da verificare.");
    return t.Take();
  }
  const unsigned char* letter = m.shifts.letter;
  bool shown[NSHIFT];
  for (int s = 0; s < NSHIFT; ++s) shown[s] = ShiftShown(k, s);
  t.Line(Format("%d %s, %d giorni", k.workers, k.workers == 1 ? "lavoratore" : "lavoratori", k.days));
  t.Line();
  t.List("Giorni scoperti", k.short_days, k.nshort);
  t.List("Giorni in eccesso", k.over_days, k.nover);
  t.Line();
  t.Line("Divario tra i lavoratori (max - min):");
  std::string spread = " ";
  for (int s = 0; s < NSHIFT; ++s)
    if (shown[s]) spread += Format(" %c %d ", letter[s], k.spread[s]);
  t.Line(spread + Format(" sabati %d", k.saturday_spread));

  t.Line();
  t.Line("Per lavoratore");
  std::string head = Format("%-16s ", "Nome");
  for (int s = 0; s < NSHIFT; ++s)
    if (shown[s]) head += Format("  %c", letter[s]);
  t.Line(head + Format("  %c Sa Lv Fi", letter[FREE]));
  for (int r = 0; r < k.workers; ++r) {
    const WorkerCheck& w = k.worker[r];
    std::string row = Format("%-16.16s ", m.row[r].nom);
    for (int s = 0; s < NSHIFT; ++s)
      if (shown[s]) row += Format("%3d", w.shifts[s]);
    t.Line(row + Format("%3d%3d%3d%3d", w.free_days, w.saturdays, w.working_days, w.longest_run));
  }
  t.Line(Format("%c liberi, Sa sabati lavorati,", letter[FREE]));
  t.Line("Lv giorni lavorati, Fi i pi\x97 di fila");

  t.Line();
  t.Line("Per giorno: in turno / richiesti");
  head = "Giorno";
  for (int s = 0; s < NSHIFT; ++s)
    if (shown[s]) head += Format("   %c  ", letter[s]);
  t.Line(head);
  const int w1 = gioset(m.First());
  for (int i = 0; i < k.ndays; ++i) {
    const DayCheck& d = k.day[i];
    std::string row = Format("%s%3d ", WEEKDAY_SHORT[(w1 + d.day - 1) % 7], d.day);
    for (int s = 0; s < NSHIFT; ++s)
      if (shown[s]) row += Format(" %2d/%-2d", d.staffed[s], d.needed[s]);
    if (d.short_staffed && d.over_staffed)
      row += " scop.+ecc.";
    else if (d.short_staffed)
      row += " scoperto";
    else if (d.over_staffed)
      row += " eccesso";
    t.Line(row);
  }
  return t.Take();
}
