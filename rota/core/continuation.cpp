#include "rota/core/continuation.h"

#include <algorithm>
#include <string>

#include "DATA/date.h"
#include "platform/dos.h"
#include "rota/core/lists.h"
#include "rota/core/month_file.h"
#include "rota/core/state.h"

namespace {

// The month read and the geometry of its columns.
struct Precedente {
  int ntp;  // its worker count
  int lp;   // columns taken: the length of the month before the current one
  int w0;   // weekday of the 1st of the month actually read

  // Column c is a Saturday (sabato) or a Monday to Friday.
  bool Tipo(int c, bool sabato) const {
    const int w = (w0 + c) % 7;
    return sabato ? w == 5 : w < 5;
  }

  // The last column with that kind of day in which somebody worked.
  int Ultimo(bool sabato) const {
    for (int c = lp - 1; c >= 0; --c) {
      if (!Tipo(c, sabato)) continue;
      for (int r = 0; r < ntp; ++r)
        if (Lavorativo(TT[r][c])) return c;
    }
    return lp - 1;
  }

  // The last row of the first block of working rows in column c.
  int UltimaRiga(int c) const {
    for (int i = 0; i + 1 < ntp; ++i)
      if (Lavorativo(TT[i][c]) && !Lavorativo(TT[i + 1][c])) return i;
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
      if (n >= p.ntp || !Lavorativo(TT[h][j])) continue;
      metti(h);
      f = p.Prima(h);
    }
  }
  for (int r = 0; r < p.ntp; ++r) metti(r);
  std::reverse_copy(davanti, davanti + n, v);
  for (int r = p.ntp; r < NT; ++r) n += appvet(r, v, n);
  // Turned left until it ends with ult, as rotvet would, in one move.
  int* at = std::find(v, v + n, ult);
  if (at != v + n) std::rotate(v, at + 1, v + n);
  for (int r = p.ntp - 1; r >= NT; --r) n -= delvet(r, v, n);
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

int Continua() {
  const date primo{static_cast<short>(AnnCor), 1, MesCor};
  date pre;
  char fn[13];
  if (!FilePrecedente(primo, fn, pre)) return 0;
  MeseDati m;
  if (!LeggiMese(fn, m, false)) return 0;

  const Precedente p{m.fig[0], lunmes(meseprec(primo)), gioset(pre)};
  for (int r = 0; r < p.ntp; ++r) std::copy(m.righe[r].tur, m.righe[r].tur + p.lp, TT[r]);
  Ricostruisci(p, false, p.UltimaRiga(p.Ultimo(false)), TL);
  Ricostruisci(p, true, p.UltimaRiga(p.Ultimo(true)), TS);
  return 1;
}

DamagedFile DamagedPrevious(unsigned char month, int year) {
  const date primo{static_cast<short>(year), 1, month};
  date pre;
  char fn[13];
  if (!FilePrecedente(primo, fn, pre)) return {};
  static MeseDati scratch;
  MeseGuasto g;
  if (LeggiMese(fn, scratch, false, &g)) return {};
  std::string why = g.riga == 0 ? "cannot be read" : "damaged at line " + std::to_string(g.riga) + ": " + g.perche;
  return {fn, why};
}
