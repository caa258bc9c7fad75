/*
 * Judges a roster against the model without a solver, and words the result. HardBreaks lists the
 * broken hard rules and Evaluate prices the soft ones; ScoreParts then folds that Score into
 * reportable parts, which ScoreWords turns into text. Impossible looks at the model alone, before
 * any roster exists. The same rules are built as solver rows and costs in mip.cpp, so a change to
 * a rule's meaning has to be made in both places.
 */
#include "rota/plan/model.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace plan {

// Every value starts allowed. A cell owns shifts + 1 flags, and because OFF is -1 each value is
// stored at v + 1: with 30 days and 3 shifts, worker 1 on day 2 is cell 32, and its shift 0 is
// flag 32 * 4 + 1 = 129.
Model::Model(int w, int d, int s)
    : workers(w), days(d), shifts(s), worker_name(w), runs(w), history(w),
      edge(static_cast<std::size_t>(w) * d, 0), allowed_(static_cast<std::size_t>(w) * d * (s + 1), 1) {
  for (int i = 0; i < w; ++i) worker_name[i] = "Lavoratore " + std::to_string(i + 1);
  for (int i = 0; i < s; ++i) shift_name.push_back(std::string(1, static_cast<char>('A' + i)));
}

// A v outside OFF..shifts - 1 matches no flag and leaves the cell with nothing allowed, which
// Impossible then reports.
void Model::Pin(int w, int d, int v) {
  for (int u = OFF; u < shifts; ++u) allowed_[Cell(w, d) * (shifts + 1) + u + 1] = u == v;
}

namespace {

std::string Letter(const Model& m, int v) { return v == OFF ? std::string("libero") : m.shift_name[v]; }

// A rule of the whole team has worker -1 and gets no name in front.
std::string Who(const Model& m, int w) { return w >= 0 ? m.worker_name[w] + ": " : std::string(); }

// The cell's value counted by the terms on it.
int Sum(const Roster& r, const std::vector<Term>& terms) {
  int s = 0;
  for (const Term& t : terms)
    if (Holds(r.at(t.worker, t.day), t.shift)) s += t.coef;
  return s;
}

bool Met(int value, int shift) { return shift == OFF ? value == OFF : Holds(value, shift); }

bool EdgeIn(const Model& m, int w, int from, int to) {
  for (int d = from; d <= to; ++d)
    if (m.Edge(w, d)) return true;
  return false;
}

// Splits the worker's days into maximal stretches of work or of days off and checks each against
// the limits.
void RunBreaks(const Model& m, const Roster& r, int w, std::vector<Break>& out) {
  const Runs& limits = m.runs[w];
  const History& h = m.history[w];
  const int n = m.days;
  int d = 0;
  while (d < n) {
    const bool work = r.at(w, d) >= 0;
    int e = d;
    while (e + 1 < n && (r.at(w, e + 1) >= 0) == work) ++e;
    // A run reaching the last day may go on after the roster, so the minimums are not held against
    // it; the maximum still is.
    const bool at_start = d == 0, at_end = e == n - 1;
    int length = e - d + 1;
    // Days before the roster lengthen the first run: 3 worked before day 0 and 3 from day 0 make
    // 6, which breaks a max_work of 5.
    if (at_start && h.known) length += work ? h.worked : h.off;
    // A run that starts the roster with nothing known before it, or next
    // to an edge there, is taken as it is.
    const bool free_start = at_start && (!h.known || (work ? h.work_edge : h.off_edge));
    if (work) {
      // Days off that ended just before day 0 belong to no run of this loop, so they are checked
      // here, when work on day 0 closes them.
      if (at_start && h.known && !h.off_edge && h.off > 0 && limits.min_off > 1 && h.off < limits.min_off)
        out.push_back({w, d, Who(m, w) + "liberi di fila=" + std::to_string(limits.min_off) + " ma " +
                                 std::to_string(h.off) + " giorni liberi di fila fino al giorno 1"});
      // No exemption for edges or an unknown start: unseen days could only make the run longer.
      if (limits.max_work > 0 && length > limits.max_work)
        out.push_back({w, d, Who(m, w) + "di fila=" + std::to_string(limits.max_work) + " ma " +
                                 std::to_string(length) + " giorni di lavoro di fila dal giorno " +
                                 std::to_string(d + 1)});
      // For work the edge is looked for on the days just outside the run; for days off, EdgeIn
      // looks among the run's own days.
      const bool by_edge = (d > 0 && m.Edge(w, d - 1)) || (e + 1 < n && m.Edge(w, e + 1));
      if (limits.min_work > 1 && length < limits.min_work && !free_start && !at_end && !by_edge)
        out.push_back({w, d, Who(m, w) + "min di fila=" + std::to_string(limits.min_work) + " ma " +
                                 std::to_string(length) + " giorni di lavoro di fila dal giorno " +
                                 std::to_string(d + 1)});
    } else if (limits.min_off > 1 && length < limits.min_off && !free_start && !at_end && !EdgeIn(m, w, d, e)) {
      out.push_back({w, d, Who(m, w) + "liberi di fila=" + std::to_string(limits.min_off) + " ma " +
                               std::to_string(length) + " giorni liberi di fila dal giorno " + std::to_string(d + 1)});
    }
    d = e + 1;
  }
}

}  // namespace

std::vector<Break> HardBreaks(const Model& m, const Roster& r) {
  std::vector<Break> out;
  for (int w = 0; w < m.workers; ++w) {
    for (int d = 0; d < m.days; ++d) {
      const int v = r.at(w, d);
      if (v < OFF || v >= m.shifts || !m.Allowed(w, d, v))
        out.push_back({w, d, Who(m, w) + "giorno " + std::to_string(d + 1) + ": " + Letter(m, v) + " non ammesso"});
    }
    RunBreaks(m, r, w, out);
  }
  for (const Pair& p : m.pairs) {
    const int a = r.at(p.worker, p.day1), b = r.at(p.worker, p.day2);
    if (Holds(a, p.shift1) && Holds(b, p.shift2))
      out.push_back({p.worker, p.day2, Who(m, p.worker) + Letter(m, b) + " il giorno " + std::to_string(p.day2 + 1) +
                                           " dopo " + Letter(m, a) + " il giorno " + std::to_string(p.day1 + 1)});
  }
  for (const Groups& g : m.groups) {
    // A group counts once however many of its terms hold: a weekend with both days worked adds 1.
    int held = 0;
    for (const std::vector<Term>& group : g.groups)
      held += std::any_of(group.begin(), group.end(), [&](const Term& t) { return Holds(r.at(t.worker, t.day), t.shift); });
    if (held > g.high) out.push_back({g.worker, -1, Who(m, g.worker) + g.label + " ma " + std::to_string(held)});
  }
  for (const Limit& l : m.limits) {
    const int s = l.constant + Sum(r, l.terms);
    if (s < l.lo || s > l.hi) out.push_back({l.worker, -1, Who(m, l.worker) + l.label + " ma " + std::to_string(s)});
  }
  return out;
}

Score Evaluate(const Model& m, const Roster& r) {
  Score s;
  for (const Cover& c : m.cover) {
    int n = 0;
    for (int w = 0; w < m.workers; ++w) n += r.at(w, c.day) == c.shift;
    // At most one of the two is above zero: need 3 with 5 present gives under 0 and over 2.
    const int under = std::max(0, c.need - n), over = std::max(0, n - c.need);
    s.uncovered += under;
    s.over += over;
    s.total += static_cast<long long>(under) * c.under + static_cast<long long>(over) * c.over;
  }
  for (const Wish& x : m.wishes) {
    // An unmet wish adds its weight to the total but only 1 to its part's tally.
    if (Met(r.at(x.worker, x.day), x.shift) == x.want) continue;
    s.total += x.weight;
    if (x.part == Part::Request) ++s.requests;
    else if (x.part == Part::Change) ++s.changes;
    else ++s.continuity;
  }
  for (const Spread& p : m.spreads) {
    int most = 0, fewest = 0;
    for (std::size_t i = 0; i < p.workers.size(); ++i) {
      const int v = p.base[i] + Sum(r, p.counts[i]);
      // The first worker sets both ends, so the initial zeros never count: 4 and 6 give a spread
      // of 2, not 6.
      if (i == 0 || v > most) most = v;
      if (i == 0 || v < fewest) fewest = v;
    }
    const int spread = p.workers.empty() ? 0 : most - fewest;
    // Pushed even for a spread with no workers, since ScoreParts matches s.spread to m.spreads by
    // index.
    s.spread.push_back(spread);
    s.total += static_cast<long long>(spread) * p.weight;
  }
  return s;
}

namespace {

// Checked at compile time because NameOfPart uses the part's number as the row index; a row out of
// place would give another part's words.
constexpr bool InOrder() {
  for (std::size_t i = 0; i < std::size(PART_NAMES); ++i)
    if (static_cast<std::size_t>(PART_NAMES[i].part) != i) return false;
  return true;
}
static_assert(InOrder(), "every part has one row, in the order of Part");

}  // namespace

const PartName& NameOfPart(Part part) { return PART_NAMES[static_cast<std::size_t>(part)]; }

std::vector<PartValue> ScoreParts(const Model& m, const Score& s) {
  std::vector<PartValue> parts = {{Part::Uncovered, s.uncovered}, {Part::Over, s.over}, {Part::Request, s.requests},
                                  {Part::Change, s.changes},     {Part::Continuity, s.continuity}};
  for (const PartName& row : PART_NAMES) {
    // Tells a part with no spread, which is left out, from one whose largest is 0, which is kept.
    // Two night spreads of 1 and 3 give one part of 3.
    bool has = false;
    int worst = 0;
    for (std::size_t i = 0; i < s.spread.size() && i < m.spreads.size(); ++i)
      if (m.spreads[i].part == row.part) worst = has ? std::max(worst, s.spread[i]) : s.spread[i], has = true;
    if (has) parts.push_back({row.part, worst});
  }
  return parts;
}

std::string ScoreWords(const Model& m, const Score& s) {
  std::string t;
  for (const PartValue& p : ScoreParts(m, s)) {
    const PartName& name = NameOfPart(p.part);
    // A WhenWeighed part is told even at 0, provided some wish of the model belongs to it.
    const bool said = name.said == Said::Always || (name.said == Said::WhenNotZero && p.value != 0) ||
                      (name.said == Said::WhenWeighed && std::any_of(m.wishes.begin(), m.wishes.end(),
                                                                     [&](const Wish& w) { return w.part == p.part; }));
    if (said) t += (t.empty() ? "" : ", ") + std::string(name.words) + " " + std::to_string(p.value);
  }
  return t;
}

// Each limit is weighed alone, without runs, pairs or groups, so an empty result does not prove
// that a roster exists.
std::vector<Break> Impossible(const Model& m) {
  std::vector<Break> out;
  for (int w = 0; w < m.workers; ++w)
    for (int d = 0; d < m.days; ++d) {
      bool any = false;
      for (int v = OFF; v < m.shifts && !any; ++v) any = m.Allowed(w, d, v);
      if (!any) out.push_back({w, d, Who(m, w) + "giorno " + std::to_string(d + 1) + ": nessun valore possibile"});
    }
  for (const Limit& l : m.limits) {
    // Per cell, the most and the fewest its allowed values give.
    std::map<std::pair<int, int>, std::vector<const Term*>> cells;
    // Terms on one cell are taken together because it holds a single value: coef 1 for one shift
    // and 2 for another can give 2 at most, not 3.
    for (const Term& t : l.terms) cells[{t.worker, t.day}].push_back(&t);
    long long most = l.constant, fewest = l.constant;
    for (const auto& [cell, terms] : cells) {
      bool first = true;
      int hi = 0, lo = 0;
      for (int v = OFF; v < m.shifts; ++v) {
        if (!m.Allowed(cell.first, cell.second, v)) continue;
        int s = 0;
        for (const Term* t : terms)
          if (Holds(v, t->shift)) s += t->coef;
        // The first allowed value sets both ends, so a cell pinned to a value worth 1 adds 1 to
        // fewest as well. A cell with nothing allowed adds 0.
        hi = first ? s : std::max(hi, s);
        lo = first ? s : std::min(lo, s);
        first = false;
      }
      most += hi;
      fewest += lo;
    }
    // Both sums already include the constant. Two cells pinned to work, counted by ANY terms of
    // coef 1, give a fewest of 2, over a hi of 1.
    if (most < l.lo)
      out.push_back({l.worker, -1, Who(m, l.worker) + l.label + " ma solo " + std::to_string(most) + " " + l.reach});
    else if (fewest > l.hi)
      out.push_back({l.worker, -1, Who(m, l.worker) + l.label + " ma almeno " + std::to_string(fewest) + " " + l.reach});
  }
  return out;
}

}  // namespace plan
