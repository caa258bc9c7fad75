#include "rota/core/generation.h"

#include <algorithm>
#include <cstring>

#include "DATA/date.h"
#include "rota/core/continuation.h"
#include "rota/core/lists.h"

namespace {

enum { SA, SB, SC, SD };
constexpr int NESSUNO = -1;

date Giorno(int anno, unsigned char mese, int giorno) {
  return date{static_cast<short>(anno), static_cast<unsigned char>(giorno), mese};
}

// One run of the generation; every value here lives for one call only.
class Sviluppo {
 public:
  Sviluppo(const Month& m, int cond, const AbsenceBook* book, WorkTables& w) : m_(m), w_(w), cond_(cond != 0) {
    nt_ = m_.workers;
    date primo = m_.First();
    l_ = lunmes(primo);
    lp_ = lunmes(meseprec(primo));
    w0_ = gioset(primo);
    std::copy(m_.staffing.weekday, m_.staffing.weekday + 4, figL_);
    std::copy(m_.staffing.saturday, m_.staffing.saturday + 4, figS_);
    ntl_ = m_.staffing.WeekdayTotal();
    nts_ = m_.staffing.SaturdayTotal();
    std::copy(m_.shifts.letter, m_.shifts.letter + 4, lettere_);
    turL_ = m_.shifts.letter[FREE];
    numturL_ = Attivi(figL_);
    numturS_ = Attivi(figS_);
    for (int c = 0; c < TTCOL; ++c) sett_[c] = ((w0_ + c - lp_) % 7 + 7) % 7;
    std::fill(turno_, turno_ + 256, NESSUNO);
    for (int t = SD; t >= SA; --t) turno_[lettere_[t]] = t;  // the first letter that matches wins
    if (book && book->Usable(m_.shifts)) {
      book_ = book;
      for (const AbsenceKind& k : book->kinds()) via_[k.letter] = true;
    }
  }

  Month Esegui(const Month* previous) {
    for (int r = 0; r < MAXLAV; ++r) {
      std::memset(TT_[r], VUOTO, TTCOL - 1);
      TT_[r][TTCOL - 1] = '\0';
    }
    for (int i = 0; i < nt_; ++i) TL_[i] = TS_[i] = i;
    if (previous) Continue(*previous, m_, book_ ? via_ : nullptr, w_);
    const bool bilanciato = 5 * ntl_ + nts_ == 5 * nt_ && 5 * figL_[SD] + figS_[SD] == nt_;
    const bool segue = cond_ && bilanciato;
    if (segue) std::copy(TS_, TS_ + nt_, TL_);

    ngt_ = OrdineGiorni(static_cast<unsigned char>(m_.month), m_.year, TabSucc_);
    if (book_) Assenze();
    for (int it = 0; it < ngt_; ++it) {
      const int k = TabSucc_[it];
      const int j = lp_ + k;
      const DayKind kind = KindOfDay(m_.Day(k + 1));
      if (segue && kind != DayKind::Holiday && it > 0 && TabSucc_[it - 1] + 1 != k) iL_ = iSp_;
      switch (kind) {
        case DayKind::Holiday:
          for (int r = 0; r < nt_; ++r) TT_[r][j] = RIPOSO;
          break;
        case DayKind::Weekday:
          Richieste(k, j, ntl_);
          PassoFeriale(it, j);
          break;
        case DayKind::Saturday:
          Richieste(k, j, nts_);
          PassoSabato(j);
          break;
      }
    }

    Month out = m_;
    for (int r = 0; r < nt_; ++r) {
      std::copy(TT_[r] + lp_, TT_[r] + lp_ + l_, out.row[r].tur);
      std::fill(out.row[r].tur + l_, out.row[r].tur + MAXGIO, VUOTO);
      out.row[r].tur[MAXGIO] = '\0';
    }
    out.developed = true;
    return out;
  }

 private:
  // The absences into every column that gets a pass; the requests wait
  // for their day's pass.
  void Assenze() {
    giorni_ = book_->DaysOf(m_);
    if (!giorni_.any) return;
    for (int it = 0; it < ngt_; ++it) {
      const int k = TabSucc_[it];
      if (KindOfDay(m_.Day(k + 1)) == DayKind::Holiday) continue;
      for (int r = 0; r < nt_; ++r) {
        const unsigned char c = giorni_.On(r, k + 1);
        if (c != 0 && !book_->Kind(c)->request) TT_[r][lp_ + k] = static_cast<char>(c);
      }
    }
  }

  // At the start of the pass of a day of the month, once the week's free
  // days stand: in row order, a worker whose cell is blank has the day he
  // asked for while the blank cells without his keep the day's total. A
  // free day, an absence or a letter already there needs nothing.
  void Richieste(int k, int j, int totale) {
    if (!book_ || !giorni_.any || k >= l_) return;
    int vuoti = 0;
    for (int r = 0; r < nt_; ++r) vuoti += TT_[r][j] == VUOTO;
    for (int r = 0; r < nt_ && vuoti - 1 >= totale; ++r) {
      const unsigned char c = giorni_.On(r, k + 1);
      if (c == 0 || !book_->Kind(c)->request || TT_[r][j] != VUOTO) continue;
      TT_[r][j] = static_cast<char>(c);
      --vuoti;
    }
  }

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
      int s = Turno(TT_[w][c]);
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
      if (static_cast<unsigned char>(TT_[w][lp_ + TabSucc_[q]]) == lettere_[SD]) return true;
      if (TabSucc_[q] >= TabSucc_[q + 1]) break;
    }
    return false;
  }

  void Scrivi(int w, int j, int s, int* num) {
    TT_[w][j] = s == NESSUNO ? VUOTO : static_cast<char>(lettere_[s]);
    if (s != NESSUNO) ++num[s];
  }

  void PassoFeriale(int it, int j) {
    int num[4] = {0, 0, 0, 0};
    int p = iL_;
    // A full turn of the rotation without an available worker ends the
    // pass: every worker holds the free day, the places stay empty.
    for (int visti = 0, liberi = 0; visti < ntl_ && liberi < nt_;) {
      const int w = TL_[p];
      p = p + 1 == nt_ ? 0 : p + 1;
      if (Via(TT_[w][j])) {
        ++liberi;
        continue;
      }
      liberi = 0;
      int R[4];
      int nR = Recenti(w, j, false, R);
      const bool assD = cond_ && HaD(w, it);
      int pref;
      if (cond_ && figL_[SD] > 0 && num[SD] < figL_[SD] && !assD) {
        pref = SD;
      } else {
        if (cond_) nR -= delvet(SD, R, nR);
        pref = Scelta(figL_, numturL_, R, nR);
      }
      int s = Libero(pref, figL_, num);
      if (cond_ && assD && s == SD)
        s = num[SA] < figL_[SA] ? SA : num[SB] < figL_[SB] ? SB : num[SC] < figL_[SC] ? SC : NESSUNO;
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
    // Those away are passed over as on weekdays, and a full turn without
    // anyone present ends the pass.
    for (int visti = 0, via = 0; visti < nts_ && via < nt_;) {
      const int w = TS_[p];
      p = p + 1 == nt_ ? 0 : p + 1;
      if (via_[static_cast<unsigned char>(TT_[w][j])]) {
        ++via;
        continue;
      }
      via = 0;
      ++visti;
      int R[4];
      int nR = Recenti(w, j, true, R);
      int pref = cond_ && figS_[SD] > 0 && num[SD] < figS_[SD] ? SD : Scelta(figS_, numturS_, R, nR);
      Scrivi(w, j, Libero(pref, figS_, num), num);
      RiposoCompensativo(w, j, ll);
    }
    iS_ = p;
  }

  // The free weekday of a Saturday worker; ll runs on from one worker to
  // the next, so consecutive workers get consecutive weekdays.
  void RiposoCompensativo(int w, int j, int& ll) {
    for (int c = j - 5; c < j; ++c) {
      if (static_cast<unsigned char>(TT_[w][c]) == turL_) {
        ll = c + 1;
        return;
      }
    }
    for (int prova = 0; prova < 5; ++prova) {
      if (ll >= j) ll = j - 5;
      if (TT_[w][ll++] == VUOTO) {
        TT_[w][ll - 1] = static_cast<char>(turL_);
        return;
      }
    }
  }

  // A cell the weekday pass passes over: the free day, an absence, a request.
  bool Via(char c) const {
    const unsigned char u = static_cast<unsigned char>(c);
    return u == turL_ || via_[u];
  }

  Month m_;
  WorkTables& w_;
  char (&TT_)[MAXLAV][TTCOL] = w_.tt;
  int (&TL_)[MAXLAV] = w_.tl;
  int (&TS_)[MAXLAV] = w_.ts;
  const AbsenceBook* book_ = nullptr;  // applied: no blocking notice
  bool via_[256] = {};                 // the book's kind letters, when applied
  AbsenceDays giorni_;                 // the book's letters over the rows, when applied
  int nt_ = 0, ntl_ = 0, nts_ = 0;
  unsigned char turL_ = 0;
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

Month Develop(const Month& month, int cond, const Month* previous, const AbsenceBook* book, WorkTables* tables) {
  if (month.workers < 1 || month.workers > MAXLAV) return month;
  WorkTables own;
  WorkTables& w = tables ? *tables : own;
  return Sviluppo(month, cond, book, w).Esegui(previous);
}
