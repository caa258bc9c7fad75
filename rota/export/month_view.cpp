/*
 * Copies the month from the global state into one MonthView value. ViewOfMonth first fills the
 * days, then the shifts with their letters and figures, and last the workers, whose cells Classify
 * sorts by meaning using those same letters. Text is converted from code page 437 on the way, but
 * each worker's stored name is kept beside the converted one. Once filled, the view answers from
 * its own copy, Figure included.
 */
#include "rota/export/month_view.h"

#include <cstring>

#include "platform/cp437.h"

namespace rota_export {
namespace {

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// A description as words: the blanks that align it on screen go.
std::string Words(const std::string& s) {
  // Leading and repeated blanks are skipped as they come, and one left at the end is trimmed: "
  // Mattina   6-14 " becomes "Mattina 6-14".
  std::string out;
  for (char c : s) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  return TrimRight(out);
}

// The tests run in order and the first match wins, so a working shift's letter comes before the
// free day's. The cast matters because char may be signed, and a letter above 0x7F would then not
// equal its unsigned copy.
CellView Classify(char c, const unsigned char letters[NSHIFT + 1]) {
  CellView v;
  v.letter = c;
  v.shift = ShiftOf(c);
  if (v.shift >= 0)
    v.kind = Cell::Shift;
  else if (static_cast<unsigned char>(c) == letters[FREE])
    v.kind = Cell::Free;
  else if (c == RIPOSO)
    v.kind = Cell::Rest;
  else if (c == VUOTO || c == '\0')
    v.kind = Cell::Blank;
  else
    v.kind = Cell::Other;
  return v;
}

}  // namespace

std::string Utf8(char byte) { return platform::cp437_to_utf8(std::string(1, byte)); }

// The shift must be a working one: the figure arrays have no entry for FREE.
int MonthView::Figure(int s, int j) const {
  switch (kind[j]) {
    case DayKind::Weekday: return weekday_figure[s];
    case DayKind::Saturday: return saturday_figure[s];
    case DayKind::Holiday: return 0;
  }
  return 0;
}

MonthView ViewOfMonth() {
  MonthView v;
  v.month = MesCor;
  v.year = AnnCor;
  v.month_name = stm[MesCor - 1];
  v.title = v.month_name + " " + std::to_string(AnnCor);
  // The initialiser's order is year, day, month.
  date d{static_cast<short>(AnnCor), 1, MesCor};
  v.days = lunmes(d);
  for (int j = 0; j < v.days; ++j, d = succ(d)) {
    v.day[j] = d;
    v.kind[j] = KindOfDay(d);
    v.weekday[j] = gioset(d);
  }
  // The free day's letter comes last so that it sits at index FREE.
  const unsigned char letters[5] = {turA, turB, turC, turD, turL};
  for (int s = 0; s <= NSHIFT; ++s) {
    v.shift[s].letter = static_cast<char>(letters[s]);
    v.shift[s].text = Utf8(static_cast<char>(letters[s]));
    v.shift[s].desc = Words(platform::cp437_to_utf8(std::string(DESC[s], strnlen(DESC[s], MAXDESC + 1))));
  }
  const int wf[NSHIFT] = {NAL, NBL, NCL, NDL}, sf[NSHIFT] = {NAS, NBS, NCS, NDS};
  for (int s = 0; s < NSHIFT; ++s) {
    v.weekday_figure[s] = wf[s];
    v.saturday_figure[s] = sf[s];
  }
  // Clamped to the list's capacity, so the loop below stays inside L.
  const int n = NT < 0 ? 0 : NT > MAXLAV ? MAXLAV : NT;
  v.worker.resize(n);
  for (int r = 0; r < n; ++r) {
    WorkerView& w = v.worker[r];
    w.raw = TrimRight(std::string(L[r].nom, strnlen(L[r].nom, MAXNOM + 1)));
    w.name = platform::cp437_to_utf8(w.raw);
    for (int j = 0; j < v.days; ++j) w.cell[j] = Classify(L[r].tur[j], letters);
  }
  return v;
}

}  // namespace rota_export
