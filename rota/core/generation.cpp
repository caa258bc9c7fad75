#include "rota/core/generation.h"

#include <algorithm>

#include "DATA/date.h"
#include "rota/core/continuation.h"
#include "rota/core/lists.h"
#include "rota/core/state.h"

namespace {

enum { SA, SB, SC, SD };
constexpr int NESSUNO = -1;

date Giorno(int anno, unsigned char mese, int giorno) {
  return date{static_cast<short>(anno), static_cast<unsigned char>(giorno), mese};
}

// One run of the generation; every value here lives for one call only.
class Sviluppo {
 public:
  explicit Sviluppo(int cond) : cond_(cond != 0) {
    date primo = Giorno(AnnCor, MesCor, 1);
    l_ = lunmes(primo);
    lp_ = lunmes(meseprec(primo));
    w0_ = gioset(primo);
    const int figL[4] = {NAL, NBL, NCL, NDL};
    const int figS[4] = {NAS, NBS, NCS, NDS};
    std::copy(figL, figL + 4, figL_);
    std::copy(figS, figS + 4, figS_);
    const unsigned char lettere[4] = {turA, turB, turC, turD};
    std::copy(lettere, lettere + 4, lettere_);
    numturL_ = Attivi(figL_);
    numturS_ = Attivi(figS_);
    for (int c = 0; c < TTCOL; ++c) sett_[c] = ((w0_ + c - lp_) % 7 + 7) % 7;
    std::fill(turno_, turno_ + 256, NESSUNO);
    for (int t = SD; t >= SA; --t) turno_[lettere_[t]] = t;  // the first letter that matches wins
  }

  void Esegui() {
    DelTab();
    for (int i = 0; i < NT; ++i) TL[i] = TS[i] = i;
    Continua();
    const bool bilanciato = 5 * NTL + NTS == 5 * NT && 5 * NDL + NDS == NT;
    const bool segue = cond_ && bilanciato;
    if (segue) std::copy(TS, TS + NT, TL);

    ngt_ = OrdineGiorni(MesCor, AnnCor, TabSucc_);
    for (int it = 0; it < ngt_; ++it) {
      const int k = TabSucc_[it];
      const int j = lp_ + k;
      const DayKind kind = KindOfDay(Giorno(AnnCor, MesCor, k + 1));
      if (segue && kind != DayKind::Holiday && it > 0 && TabSucc_[it - 1] + 1 != k) iL_ = iSp_;
      switch (kind) {
        case DayKind::Holiday:
          for (int r = 0; r < NT; ++r) TT[r][j] = RIPOSO;
          break;
        case DayKind::Weekday: PassoFeriale(it, j); break;
        case DayKind::Saturday: PassoSabato(j); break;
      }
    }

    for (int r = 0; r < NT; ++r) std::copy(TT[r] + lp_, TT[r] + lp_ + l_, L[r].tur);
    SVI = 1;
  }

 private:
  int Attivi(const int* fig) const {
    int n = 0;
    for (int s = 0; s < (cond_ ? 3 : 4); ++s) n += fig[s] > 0;
    return n;
  }

  int GiornoSett(int col) const { return sett_[col]; }

  int Turno(char c) const { return turno_[static_cast<unsigned char>(c)]; }

  // The worker's last three distinct shifts, most recent first, taken from
  // the weekdays before column j (sabato: the earlier Saturdays, A to C
  // only); then those the day's figures leave inactive are dropped.
  int Recenti(int w, int j, bool sabato, int* R) const {
    int n = 0;
    unsigned visti = 0;
    const int passo = sabato ? 7 : 1;
    for (int c = j - passo; c >= 0 && n < 3; c -= passo) {
      if (!sabato && GiornoSett(c) >= 5) continue;
      int s = Turno(TT[w][c]);
      if (s == NESSUNO || (sabato && s == SD) || (visti >> s & 1u)) continue;
      visti |= 1u << s;
      R[n++] = s;
    }
    const int* fig = sabato ? figS_ : figL_;
    int m = 0;
    for (int i = 0; i < n; ++i)
      if (fig[R[i]] > 0) R[m++] = R[i];
    return m;
  }

  // The shift the worker's recent shifts point to among the active ones.
  int Scelta(const int* fig, int K, const int* R, int nR) const {
    if (cond_ && K == 0) return SD;
    const int giro = cond_ ? 3 : 4;
    const int tieni = std::max(0, std::min(nR, K - 1));
    if (tieni == 0) {
      for (int s = 0; s < giro; ++s)
        if (fig[s] > 0) return s;
      return SA;
    }
    for (int passo = 1, s = R[0]; passo <= giro; ++passo) {
      s = s + 1 == giro ? 0 : s + 1;
      if (fig[s] > 0 && !cervet(s, R, tieni)) return s;
    }
    return SA;
  }

  // From the preferred shift on, the first with a free place.
  static int Libero(int pref, const int* fig, const int* num) {
    for (int i = 0; i < 4; ++i) {
      int s = (pref + i) % 4;
      if (num[s] < fig[s]) return s;
    }
    return NESSUNO;
  }

  // Whether the worker has D in the current week block: the days processed
  // just before this one, back to and including the first that does not
  // precede its successor in the order.
  bool HaD(int w, int it) const {
    for (int q = it - 1; q >= 0; --q) {
      if (static_cast<unsigned char>(TT[w][lp_ + TabSucc_[q]]) == turD) return true;
      if (TabSucc_[q] >= TabSucc_[q + 1]) break;
    }
    return false;
  }

  void Scrivi(int w, int j, int s, int* num) {
    TT[w][j] = s == NESSUNO ? VUOTO : static_cast<char>(lettere_[s]);
    if (s != NESSUNO) ++num[s];
  }

  void PassoFeriale(int it, int j) {
    int num[4] = {0, 0, 0, 0};
    int p = iL_;
    // A full turn of the rotation without an available worker ends the
    // pass: every worker holds the free day, the places stay empty.
    for (int visti = 0, liberi = 0; visti < NTL && liberi < NT;) {
      const int w = TL[p];
      p = p + 1 == NT ? 0 : p + 1;
      if (static_cast<unsigned char>(TT[w][j]) == turL) {
        ++liberi;
        continue;
      }
      liberi = 0;
      int R[4];
      int nR = Recenti(w, j, false, R);
      const bool assD = cond_ && HaD(w, it);
      int pref;
      if (cond_ && NDL > 0 && num[SD] < NDL && !assD) {
        pref = SD;
      } else {
        if (cond_) nR -= delvet(SD, R, nR);
        pref = Scelta(figL_, numturL_, R, nR);
      }
      int s = Libero(pref, figL_, num);
      if (cond_ && assD && s == SD)
        s = num[SA] < NAL ? SA : num[SB] < NBL ? SB : num[SC] < NCL ? SC : NESSUNO;
      Scrivi(w, j, s, num);
      ++visti;
    }
    iL_ = p;
  }

  void PassoSabato(int j) {
    int num[4] = {0, 0, 0, 0};
    int ll = j - 5;
    iSp_ = iS_;
    int p = iS_;
    for (int visti = 0; visti < NTS; ++visti) {
      const int w = TS[p];
      p = p + 1 == NT ? 0 : p + 1;
      int R[4];
      int nR = Recenti(w, j, true, R);
      int pref = cond_ && NDS > 0 && num[SD] < NDS ? SD : Scelta(figS_, numturS_, R, nR);
      Scrivi(w, j, Libero(pref, figS_, num), num);
      RiposoCompensativo(w, j, ll);
    }
    iS_ = p;
  }

  // The free weekday of a Saturday worker; ll runs on from one worker to
  // the next, so consecutive workers get consecutive weekdays.
  static void RiposoCompensativo(int w, int j, int& ll) {
    for (int c = j - 5; c < j; ++c) {
      if (static_cast<unsigned char>(TT[w][c]) == turL) {
        ll = c + 1;
        return;
      }
    }
    for (int prova = 0; prova < 5; ++prova) {
      if (ll >= j) ll = j - 5;
      if (TT[w][ll++] == VUOTO) {
        TT[w][ll - 1] = static_cast<char>(turL);
        return;
      }
    }
  }

  bool cond_;
  int l_ = 0, lp_ = 0, w0_ = 0;
  int figL_[4], figS_[4];
  unsigned char lettere_[4];
  int numturL_ = 0, numturS_ = 0;
  int TabSucc_[MAXSUCC];
  int ngt_ = 0;
  int iL_ = 0, iS_ = 0, iSp_ = 0;
  int sett_[TTCOL];  // weekday of each column, counted from the month's 1st
  int turno_[256];   // the shift of each cell byte, or NESSUNO
};

}  // namespace

int OrdineGiorni(unsigned char mese, int anno, int* TabSucc) {
  const date primo = Giorno(anno, mese, 1);
  const int l = lunmes(primo);
  const int w0 = gioset(primo);
  int n = 0;
  for (int k = 0; k < l; ++k) {
    if ((w0 + k) % 7 < 5 && festivo(Giorno(anno, mese, k + 1))) TabSucc[n++] = k;
  }
  for (int s = 0; s < l; ++s) {
    if ((w0 + s) % 7 < 5) continue;
    n += appvet(s, TabSucc, n);
    for (int k = std::max(s - 5, 0); k < s; ++k) n += appvet(k, TabSucc, n);
  }
  const int t = TabSucc[n - 1];
  n += appvet(t + 6, TabSucc, n);
  for (int k = t + 1; k <= t + 5; ++k) n += appvet(k, TabSucc, n);
  return n;
}

void Sviluppa(int cond) {
  if (NT < 1 || NT > MAXLAV) return;
  Sviluppo(cond).Esegui();
}
