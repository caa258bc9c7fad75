#include "rota/plan/mip.h"

#include <algorithm>

namespace plan {
namespace {

// A sum of columns and a constant.
struct Expr {
  std::vector<int> col;
  std::vector<double> coef;
  double constant = 0;

  void Add(int c, double k) {
    col.push_back(c);
    coef.push_back(k);
  }
  void Add(const Expr& e, double k) {
    for (std::size_t i = 0; i < e.col.size(); ++i) Add(e.col[i], e.coef[i] * k);
    constant += e.constant * k;
  }
};

class Builder {
 public:
  Builder(const Model& m, const Roster& fixed, const std::vector<uint8_t>* free, double hard, Program& p)
      : m_(m), fixed_(fixed), free_(free), hard_(hard), p_(p) {}

  void Build() {
    Columns();
    for (int w = 0; w < m_.workers; ++w) Runs(w);
    for (const Pair& p : m_.pairs) {
      Expr e;
      Holds(e, p.worker, p.day1, p.shift1, 1);
      Holds(e, p.worker, p.day2, p.shift2, 1);
      Hard(e, -INF, 1);
    }
    for (const Groups& g : m_.groups) Group(g);
    for (const Limit& l : m_.limits) {
      Expr e;
      e.constant = l.constant;
      for (const Term& t : l.terms) Holds(e, t.worker, t.day, t.shift, t.coef);
      Hard(e, l.lo > 0 ? l.lo : -INF, l.hi >= UNBOUNDED ? INF : l.hi);
    }
    for (const Cover& c : m_.cover) Covers(c);
    for (const Wish& x : m_.wishes) {
      Expr e;
      Holds(e, x.worker, x.day, x.shift, 1);
      // Met: cost nothing; else weight.
      Cost(e, x.want ? -x.weight : x.weight);
      if (x.want) p_.mip.offset += x.weight;
    }
    for (const Spread& s : m_.spreads) Spreads(s);
  }

 private:
  bool Free(int w, int d) const { return !free_ || (*free_)[m_.Cell(w, d)]; }

  void Columns() {
    const int S = m_.shifts;
    p_.column.assign(static_cast<std::size_t>(m_.workers) * m_.days * S, -1);
    p_.free.assign(static_cast<std::size_t>(m_.workers) * m_.days, 0);
    for (int w = 0; w < m_.workers; ++w)
      for (int d = 0; d < m_.days; ++d) {
        if (!Free(w, d)) continue;
        p_.free[m_.Cell(w, d)] = 1;
        Expr one;
        for (int s = 0; s < S; ++s) {
          if (!m_.Allowed(w, d, s)) continue;
          const int c = p_.mip.AddColumn(0, 1, 0, true);
          p_.column[m_.Cell(w, d) * S + s] = c;
          one.Add(c, 1);
        }
        // One value a day; a cell that may not be off works.
        if (!one.col.empty()) Row(one, m_.Allowed(w, d, OFF) ? 0 : 1, 1);
      }
  }

  // e += k * [the cell holds shift]; a day outside the roster is known
  // from the worker's history or not at all (then it adds nothing).
  void Holds(Expr& e, int w, int d, int shift, double k) {
    if (d < 0 || d >= m_.days) return;
    if (!Free(w, d)) {
      if (shift == OFF ? fixed_.at(w, d) == OFF : plan::Holds(fixed_.at(w, d), shift)) e.constant += k;
      return;
    }
    const int S = m_.shifts;
    const int* col = &p_.column[m_.Cell(w, d) * S];
    if (shift == OFF) {
      e.constant += k;
      for (int s = 0; s < S; ++s)
        if (col[s] >= 0) e.Add(col[s], -k);
    } else {
      for (int s = 0; s < S; ++s)
        if (col[s] >= 0 && (shift == ANY || shift == s)) e.Add(col[s], k);
    }
  }
  // The day's work indicator, the history's before day 0.
  void Worked(Expr& e, int w, int d, double k) {
    if (d < 0) {
      const History& h = m_.history[w];
      if (h.known && -d <= h.worked) e.constant += k;
      return;
    }
    Holds(e, w, d, ANY, k);
  }

  void Row(const Expr& e, double lo, double hi) {
    if (e.col.empty()) return;
    Mip::Row r;
    // A column once a row, its coefficients summed.
    for (std::size_t i = 0; i < e.col.size(); ++i) {
      const auto at = std::find(r.col.begin(), r.col.end(), e.col[i]);
      if (at == r.col.end()) {
        r.col.push_back(e.col[i]);
        r.coef.push_back(e.coef[i]);
      } else {
        r.coef[at - r.col.begin()] += e.coef[i];
      }
    }
    r.lo = lo <= -INF ? -INF : lo - e.constant;
    r.hi = hi >= INF ? INF : hi - e.constant;
    p_.mip.rows.push_back(std::move(r));
  }
  // A hard row: its slack costs the hard weight. A row whose cells are all
  // fixed is left out: nothing could change it.
  void Hard(Expr e, double lo, double hi) {
    if (e.col.empty()) return;
    if (lo > -INF) {
      const int s = p_.mip.AddColumn(0, INF, hard_, false);
      p_.slack.push_back(s);
      e.Add(s, 1);
    }
    if (hi < INF) {
      const int s = p_.mip.AddColumn(0, INF, hard_, false);
      p_.slack.push_back(s);
      e.Add(s, -1);
    }
    Row(e, lo, hi);
  }
  void Cost(const Expr& e, double k) {
    for (std::size_t i = 0; i < e.col.size(); ++i) p_.mip.cost[e.col[i]] += e.coef[i] * k;
    p_.mip.offset += e.constant * k;
  }

  void Runs(int w) {
    const plan::Runs& r = m_.runs[w];
    const History& h = m_.history[w];
    const int n = m_.days;
    if (r.max_work > 0) {
      const int k = r.max_work;
      for (int s = h.known ? -h.worked : 0; s + k < n; ++s) {
        Expr e;
        for (int d = s; d <= s + k; ++d) Worked(e, w, d, 1);
        Hard(e, -INF, k);
      }
    }
    if (r.min_work > 1) {
      // A run starting on day d goes on to d + min_work - 1, unless the
      // roster or an edge ends it first.
      for (int d = h.known && !h.work_edge ? 0 : 1; d < n; ++d) {
        if (d > 0 && m_.Edge(w, d - 1)) continue;
        const int need = d == 0 ? r.min_work - h.worked : r.min_work;
        for (int j = 1; j < need && d + j < n && !m_.Edge(w, d + j); ++j) {
          Expr e;
          Worked(e, w, d, 1);
          if (d > 0) Worked(e, w, d - 1, -1);
          Worked(e, w, d + j, -1);
          Hard(e, -INF, 0);
        }
      }
    }
    if (r.min_off > 1) {
      // Too few days off before day 0: it may not end them.
      if (h.known && !h.off_edge && h.off > 0 && h.off < r.min_off) {
        Expr e;
        Worked(e, w, 0, 1);
        Hard(e, -INF, 0);
      }
      for (int d = h.known && !h.off_edge ? 0 : 1; d < n; ++d) {
        const int need = d == 0 ? r.min_off - h.off : r.min_off;
        // Days off holding an edge are taken as they are.
        for (int j = 1; j < need && d + j < n && !m_.Edge(w, d + j - 1); ++j) {
          // Off on d after a worked day (or a known start): off on d + j.
          Expr e;
          if (d > 0) Worked(e, w, d - 1, 1);
          else e.constant += 1;
          Worked(e, w, d, -1);
          Worked(e, w, d + j, 1);
          Hard(e, -INF, 1);
        }
      }
    }
  }

  // Each group's column is 1 when one of its terms holds.
  void Group(const Groups& g) {
    Expr total;
    for (const std::vector<Term>& group : g.groups) {
      const int v = p_.mip.AddColumn(0, 1, 0, false);
      for (const Term& t : group) {
        Expr e;
        e.Add(v, 1);
        Holds(e, t.worker, t.day, t.shift, -1);
        Row(e, 0, INF);
      }
      total.Add(v, 1);
    }
    Hard(total, -INF, g.high);
  }

  void Covers(const Cover& c) {
    Expr e;
    for (int w = 0; w < m_.workers; ++w) Holds(e, w, c.day, c.shift, 1);
    if (e.col.empty()) {
      const double n = e.constant;
      p_.mip.offset += n < c.need ? (c.need - n) * c.under : (n - c.need) * c.over;
      return;
    }
    e.Add(p_.mip.AddColumn(0, INF, c.under, false), 1);
    e.Add(p_.mip.AddColumn(0, INF, c.over, false), -1);
    Row(e, c.need, c.need);
  }

  void Spreads(const Spread& s) {
    if (s.workers.empty()) return;
    const int most = p_.mip.AddColumn(-INF, INF, s.weight, false);
    const int fewest = p_.mip.AddColumn(-INF, INF, -s.weight, false);
    for (std::size_t i = 0; i < s.workers.size(); ++i) {
      Expr e;
      e.constant = s.base[i];
      for (const Term& t : s.counts[i]) Holds(e, t.worker, t.day, t.shift, t.coef);
      Expr hi = e, lo = e;
      hi.Add(most, -1);
      Row(hi, -INF, 0);
      lo.Add(fewest, -1);
      Row(lo, 0, INF);
    }
  }

  const Model& m_;
  const Roster& fixed_;
  const std::vector<uint8_t>* free_;
  double hard_;
  Program& p_;
};

}  // namespace

Program BuildProgram(const Model& m, const Roster& fixed, const std::vector<uint8_t>* free, double hard) {
  Program p;
  Builder(m, fixed, free, hard, p).Build();
  return p;
}

std::vector<double> StartOf(const Program& p, const Model& m, const Roster& r) {
  std::vector<double> x(p.mip.cost.size(), 0);
  const int S = m.shifts;
  for (int w = 0; w < m.workers; ++w)
    for (int d = 0; d < m.days; ++d) {
      const int v = r.at(w, d);
      if (v < 0) continue;
      const int c = p.column[m.Cell(w, d) * S + v];
      if (c >= 0) x[c] = 1;
    }
  return x;
}

Roster RosterOf(const Program& p, const Model& m, const Roster& fixed, const std::vector<double>& x) {
  Roster r = fixed;
  const int S = m.shifts;
  for (int w = 0; w < m.workers; ++w)
    for (int d = 0; d < m.days; ++d) {
      if (!p.free[m.Cell(w, d)]) continue;
      const int* col = &p.column[m.Cell(w, d) * S];
      int v = OFF;
      for (int s = 0; s < S; ++s)
        if (col[s] >= 0 && x[col[s]] > 0.5) v = s;
      r.at(w, d) = v;
    }
  return r;
}

}  // namespace plan
