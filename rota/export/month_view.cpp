/*
 * Turns a month as stored, code page 437 text in bounded fields and one byte a cell, into the
 * MonthView the formats draw from. ViewOfMonth makes the first pass and knows only the month's own
 * shifts, so a letter it cannot place stays Cell::Other. WithAbsences takes such a view by value
 * and uses the book's kinds to turn those cells into absences. It has to come second, because it
 * reads the cell kinds and shift letters that the first pass filled in.
 */
#include "rota/export/month_view.h"

#include <cstring>

#include "platform/cp437.h"
#include "rota/core/rules/facts.h"

namespace rota_export {
namespace {

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// A description as words: the blanks that align it on screen go.
std::string Words(const std::string& s) {
  std::string out;
  for (char c : s) {
    // A blank is kept only after a word, so "  Primo   turno " becomes "Primo turno " here and
    // TrimRight takes the last one.
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  return TrimRight(out);
}

// What a cell is, as the rules read it; a letter of no shift is Other
// until the book's kinds say more (WithAbsences).
CellView Classify(char c, const Shifts& shifts) {
  static constexpr unsigned char no_kinds[256] = {};
  CellView v;
  v.letter = c;
  v.shift = shifts.ShiftOf(c);
  switch (KindOfCell(static_cast<unsigned char>(c), shifts, no_kinds)) {
    case CellKind::Shift: v.kind = Cell::Shift; break;
    case CellKind::Free: v.kind = Cell::Free; break;
    case CellKind::Rest: v.kind = Cell::Rest; break;
    case CellKind::Blank: v.kind = Cell::Blank; break;
    default: v.kind = Cell::Other; break;
  }
  return v;
}

}  // namespace

std::string Utf8(char byte) { return platform::cp437_to_utf8(std::string(1, byte)); }

int MonthView::Figure(int s, int j) const {
  switch (kind[j]) {
    case DayKind::Weekday: return weekday_figure[s];
    case DayKind::Saturday: return saturday_figure[s];
    case DayKind::Holiday: return 0;
  }
  return 0;
}

MonthView ViewOfMonth(const Month& m, std::uint32_t extra_holidays) {
  MonthView v;
  v.month = m.month;
  v.year = m.year;
  v.month_name = stm[m.month - 1];
  v.title = v.month_name + " " + std::to_string(m.year);
  date d = m.First();
  v.days = m.Days();
  for (int j = 0; j < v.days; ++j, d = succ(d)) {
    v.day[j] = d;
    // Bit j stands for day j + 1: with bit 24 set the 25th is a holiday, whatever its weekday.
    v.kind[j] = extra_holidays >> j & 1u ? DayKind::Holiday : KindOfDay(d);
    v.weekday[j] = gioset(d);
  }
  for (int s = 0; s <= NSHIFT; ++s) {
    const char letter = static_cast<char>(m.shifts.letter[s]);
    v.shift[s].letter = letter;
    v.shift[s].text = Utf8(letter);
    v.shift[s].desc = Words(platform::cp437_to_utf8(std::string(m.shifts.desc[s], strnlen(m.shifts.desc[s], MAXDESC + 1))));
  }
  for (int s = 0; s < NSHIFT; ++s) {
    v.weekday_figure[s] = m.staffing.weekday[s];
    v.saturday_figure[s] = m.staffing.saturday[s];
  }
  // The stored count is held to 0..MAXLAV, so neither the resize nor the reads of m.row can go out
  // of range.
  const int n = m.workers < 0 ? 0 : m.workers > MAXLAV ? MAXLAV : m.workers;
  v.worker.resize(n);
  for (int r = 0; r < n; ++r) {
    WorkerView& w = v.worker[r];
    w.raw = TrimRight(std::string(m.row[r].nom, strnlen(m.row[r].nom, MAXNOM + 1)));
    w.name = platform::cp437_to_utf8(w.raw);
    for (int j = 0; j < v.days; ++j) w.cell[j] = Classify(m.row[r].tur[j], m.shifts);
  }
  return v;
}

MonthView WithAbsences(MonthView v, const AbsenceBook& book) {
  v.absence.clear();
  for (const AbsenceKind& k : book.kinds()) {
    const char letter = static_cast<char>(k.letter);
    // The rest and blank marks count as taken too, so a kind lettered as one of them never enters
    // the list.
    bool shift = letter == RIPOSO || letter == VUOTO;
    for (const ShiftView& s : v.shift) shift = shift || s.letter == letter;
    if (!shift) v.absence.push_back({letter, Utf8(letter), platform::cp437_to_utf8(k.description), k.request, false});
  }
  for (WorkerView& w : v.worker)
    for (int j = 0; j < v.days; ++j) {
      CellView& c = w.cell[j];
      // Cells settled as shift, free, rest or blank are passed over. An Absence is matched afresh,
      // since its index pointed into the list just rebuilt.
      if (c.kind != Cell::Other && c.kind != Cell::Absence) continue;
      c.kind = Cell::Other;
      c.absence = -1;
      // The search ends at the first match, so of two kinds with one letter the earlier wins.
      for (std::size_t k = 0; k < v.absence.size() && c.kind == Cell::Other; ++k)
        if (v.absence[k].letter == c.letter) {
          c.kind = Cell::Absence;
          c.absence = static_cast<int>(k);
          v.absence[k].used = true;
        }
    }
  return v;
}

}  // namespace rota_export
