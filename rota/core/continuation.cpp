#include "rota/core/continuation.h"

#include <algorithm>
#include <string>

#include "DATA/date.h"
#include "platform/dos.h"
#include "rota/core/lists.h"
#include "rota/core/month_file.h"

namespace {

// The month read, the geometry of its columns and what counts as worked.
struct Precedente {
  const WorkTables& w;
  int ntp;  // its worker count
  int nt;   // the current worker count
  int lp;   // columns taken: the length of the month before the current one
  int w0;   // weekday of the 1st of the month actually read
  unsigned char free;  // the current free-day letter
  const bool* away;    // letters that are not worked, or null

  bool Worked(char c) const {
    const unsigned char u = static_cast<unsigned char>(c);
    return c != VUOTO && c != RIPOSO && u != free && !(away && away[u]);
  }

  // Column c is a Saturday (sabato) or a Monday to Friday.
  bool Tipo(int c, bool sabato) const {
    const int d = (w0 + c) % 7;
    return sabato ? d == 5 : d < 5;
  }

  // The last column with that kind of day in which somebody worked.
  int Ultimo(bool sabato) const {
    for (int c = lp - 1; c >= 0; --c) {
      if (!Tipo(c, sabato)) continue;
      for (int r = 0; r < ntp; ++r)
        if (Worked(w.tt[r][c])) return c;
    }
    return lp - 1;
  }

  // The last row of the first block of working rows in column c.
  int UltimaRiga(int c) const {
    for (int i = 0; i + 1 < ntp; ++i)
      if (Worked(w.tt[i][c]) && !Worked(w.tt[i + 1][c])) return i;
    return ntp - 1;
  }

  int Prima(int r) const { return r == 0 ? ntp - 1 : r - 1; }
};

// Rebuilds one rotation order from the old month's working days of one
// kind, newest first, so that it ends with the row ult.
int Ricostruisci(const Precedente& p, bool sabato, int ult, int* v) {
  // Rows go in at the front of the list, each once: kept here in the order
  // they go in, the list is this turned round.
  int davanti[MAXLAV];
  bool dentro[MAXLAV] = {};
  int n = 0;
  auto metti = [&](int r) {
    if (dentro[r]) return;
    dentro[r] = true;
    davanti[n++] = r;
  };
  int f = ult;
  for (int j = p.lp - 1; j >= 0; --j) {
    if (!p.Tipo(j, sabato)) continue;
    int h = f;
    for (int k = 0; k < p.ntp; ++k, h = p.Prima(h)) {
      if (n >= p.ntp || !p.Worked(p.w.tt[h][j])) continue;
      metti(h);
      f = p.Prima(h);
    }
  }
  for (int r = 0; r < p.ntp; ++r) metti(r);
  std::reverse_copy(davanti, davanti + n, v);
  for (int r = p.ntp; r < p.nt; ++r) n += appvet(r, v, n);
  // Turned left until it ends with ult, as rotvet would, in one move.
  int* at = std::find(v, v + n, ult);
  if (at != v + n) std::rotate(v, at + 1, v + n);
  for (int r = p.ntp - 1; r >= p.nt; --r) n -= delvet(r, v, n);
  return n;
}

// The file the continuation of the month beginning on primo reads: the
// previous month's, or the one of the month before it; false when neither is
// there. pre: the first of the month it holds.
bool FilePrecedente(const date& primo, char* fn, date& pre) {
  pre = meseprec(primo);
  MeseFile(fn, pre.da_mon, pre.da_year);
  if (dos::exists(fn)) return true;
  pre = meseprec(pre);
  MeseFile(fn, pre.da_mon, pre.da_year);
  return dos::exists(fn);
}

}  // namespace

PreviousMonth ReadPreviousMonth(int month, int year) {
  const date primo{static_cast<short>(year), 1, static_cast<unsigned char>(month)};
  date pre;
  char fn[13];
  if (!FilePrecedente(primo, fn, pre)) return {};
  Result<Month> m = ReadMonthFile(fn, MonthHeading::Skipped);
  if (!m) return {std::nullopt, {fn, m.why()}};
  Month out = std::move(*m);
  out.month = pre.da_mon;
  out.year = pre.da_year;
  return {std::move(out), {}};
}

void Continue(const Month& previous, const Month& current, const bool* away, WorkTables& w) {
  const date primo = current.First();
  const Precedente p{w,
                     std::clamp(previous.workers, 0, MAXLAV),
                     std::clamp(current.workers, 0, MAXLAV),
                     lunmes(meseprec(primo)),
                     gioset(previous.First()),
                     current.shifts.letter[FREE],
                     away};
  for (int r = 0; r < p.ntp; ++r) std::copy(previous.row[r].tur, previous.row[r].tur + p.lp, w.tt[r]);
  Ricostruisci(p, false, p.UltimaRiga(p.Ultimo(false)), w.tl);
  Ricostruisci(p, true, p.UltimaRiga(p.Ultimo(true)), w.ts);
}
