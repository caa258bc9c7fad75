#include "rota/plan/month_model.h"

#include <algorithm>

#include "rota/core/check.h"
#include "rota/core/shift_hours.h"

namespace plan {
namespace {

constexpr int MIN_REST = 11 * 60;  // minutes between the end of a shift and the start of the next
constexpr int MAX_RUN = 6;         // days worked in a row

// What fairness counts over the year: nights (shifts that end the next
// day), Saturdays and days worked.
enum Measure { NIGHTS, SATURDAYS, WORKED, NMEASURE };
const char* const MEASURE_NAME[NMEASURE] = {"notti", "sabati", "giorni"};

bool Counted(Measure what, const std::vector<bool>& night, DayKind kind, int shift) {
  if (shift < 0) return false;
  switch (what) {
    case NIGHTS: return night[shift];
    case SATURDAYS: return kind == DayKind::Saturday;
    default: return true;
  }
}

// The weekdays of day d's week (0-based days, Monday to Friday, before d).
std::vector<int> WeekBefore(int d) {
  std::vector<int> days;
  for (int k = d - 5; k < d; ++k) days.push_back(k);
  return days;
}

}  // namespace

MonthModel BuildMonthModel(const MonthInputs& in) {
  MonthModel mm;
  mm.month = in.month;
  mm.from_day = in.from_day;
  const Month& m = mm.month;
  const int W = m.workers, D = m.Days();
  const Weights& wt = in.weights;
  mm.model = Model(W, D, NSHIFT);
  Model& model = mm.model;
  for (int w = 0; w < W; ++w) model.worker_name[w] = NameOf(m.row[w]);
  for (int s = 0; s < NSHIFT; ++s) model.shift_name[s] = std::string(1, static_cast<char>(m.shifts.letter[s]));
  mm.kind.resize(D);
  for (int d = 0; d < D; ++d) mm.kind[d] = KindOfDay(m.Day(d + 1));
  mm.away.assign(static_cast<std::size_t>(W) * D, 0);
  mm.kept.assign(static_cast<std::size_t>(W) * D, 0);

  const bool usable = in.book && in.book->Usable(m.shifts);
  AbsenceDays away;
  if (usable) away = in.book->DaysOf(m);
  bool active[NSHIFT];
  for (int s = 0; s < NSHIFT; ++s) active[s] = m.staffing.weekday[s] > 0 || m.staffing.saturday[s] > 0;
  std::vector<bool> night(NSHIFT, false);
  TimeRange hours[NSHIFT];
  bool has_hours[NSHIFT];
  for (int s = 0; s < NSHIFT; ++s) {
    has_hours[s] = FindTimeRange(m.shifts.desc[s], &hours[s]);
    night[s] = has_hours[s] && hours[s].end > 1440;
  }

  // The cells: kept, away, free on holidays, the shifts with a figure.
  for (int w = 0; w < W; ++w)
    for (int d = 0; d < D; ++d) {
      const std::size_t cell = model.Cell(w, d);
      const char c = m.row[w].tur[d];
      const int s = m.shifts.ShiftOf(c);
      const bool holiday = mm.kind[d] == DayKind::Holiday;
      const unsigned char a = holiday ? 0 : away.On(w, d + 1);
      const AbsenceKind* k = a ? in.book->Kind(a) : nullptr;
      mm.away[cell] = a;
      for (int t = 0; t < NSHIFT; ++t)
        if (!active[t]) model.Forbid(w, d, t);
      const bool keep = m.developed ? d + 1 < in.from_day : (s >= 0 || m.shifts.IsFree(c));
      if (keep) {
        mm.kept[cell] = 1;
        model.Pin(w, d, s);
      } else if (holiday) {
        model.Pin(w, d, OFF);
      } else if (k && !k->request) {
        model.Pin(w, d, OFF);
        model.edge[cell] = 1;
      } else if (k) {
        model.wishes.push_back({w, d, OFF, true, wt.request, Part::Request});
      }
      if (m.developed && !keep) model.wishes.push_back({w, d, s < 0 ? OFF : s, true, wt.change, Part::Change});
    }

  // Rest between shifts, on days in a row.
  for (int a = 0; a < NSHIFT; ++a)
    for (int b = 0; b < NSHIFT; ++b)
      if (active[a] && active[b] && has_hours[a] && has_hours[b] && 1440 + hours[b].start - hours[a].end < MIN_REST)
        model.forbidden.push_back({a, b});

  // The month before: the runs and the rest across its last day.
  for (int w = 0; w < W; ++w) {
    model.runs[w].max_work = MAX_RUN;
    if (!in.previous || w >= in.previous->workers) continue;
    const Month& p = *in.previous;
    History& h = model.history[w];
    h.known = true;
    const int P = p.Days();
    const auto shift_before = [&](int back) { return m.shifts.ShiftOf(p.row[w].tur[P - 1 - back]); };
    h.last = shift_before(0);
    if (h.last < 0) h.last = OFF;
    const bool worked = h.last >= 0;
    int n = 0;
    while (n < P && (shift_before(n) >= 0) == worked) ++n;
    (worked ? h.worked : h.off) = n;
  }

  // A worked Saturday earns a free weekday of its week: one of the days the
  // free-day letter may go to (no holiday, absence or request, not kept
  // unless it holds the letter).
  for (int w = 0; w < W; ++w)
    for (int d = 0; d < D; ++d) {
      if (mm.kind[d] != DayKind::Saturday) continue;
      bool free_before = false;
      Limit l;
      l.worker = w;
      l.label = "sabato;L (" + std::to_string(d + 1) + ")";
      l.reach = "giorni liberi possibili";
      l.terms.push_back({w, d, ANY, 1});
      for (int k : WeekBefore(d)) {
        if (k < 0) {
          if (!in.previous || w >= in.previous->workers) {
            free_before = true;  // nothing known: nothing to ask
            continue;
          }
          const int P = in.previous->Days();
          free_before |= P + k >= 0 && m.shifts.IsFree(in.previous->row[w].tur[P + k]);
          continue;
        }
        const std::size_t cell = model.Cell(w, k);
        if (mm.kept[cell]) {
          free_before |= m.shifts.IsFree(m.row[w].tur[k]);
          continue;
        }
        if (mm.kind[k] == DayKind::Holiday || mm.away[cell]) continue;
        l.terms.push_back({w, k, ANY, 1});
      }
      if (free_before) continue;
      l.hi = static_cast<int>(l.terms.size()) - 1;
      l.lo = 0;
      mm.saturdays.push_back(static_cast<int>(model.limits.size()));
      model.limits.push_back(l);
    }

  // Fairness over the year: each count's spread across the team.
  std::vector<std::vector<int>> before(NMEASURE, std::vector<int>(W, 0));
  for (const Month& y : in.year) {
    if (!y.developed) continue;
    for (int w = 0; w < W; ++w) {
      const std::string name = NameOf(m.row[w]);
      for (int r = 0; r < y.workers; ++r) {
        if (NameOf(y.row[r]) != name) continue;
        for (int d = 0; d < y.Days(); ++d) {
          const DayKind kind = KindOfDay(y.Day(d + 1));
          const int s = m.shifts.ShiftOf(y.row[r].tur[d]);
          for (int what = 0; what < NMEASURE; ++what)
            before[what][w] += Counted(static_cast<Measure>(what), night, kind, s);
        }
        break;
      }
    }
  }
  for (int what = 0; what < NMEASURE; ++what) {
    if (what == NIGHTS && std::none_of(night.begin(), night.end(), [](bool b) { return b; })) continue;
    Spread sp;
    sp.name = MEASURE_NAME[what];
    sp.weight = wt.spread;
    for (int w = 0; w < W; ++w) {
      sp.workers.push_back(w);
      sp.base.push_back(before[what][w]);
      std::vector<Term> terms;
      for (int d = 0; d < D; ++d)
        for (int s = 0; s < NSHIFT; ++s)
          if (active[s] && Counted(static_cast<Measure>(what), night, mm.kind[d], s)) terms.push_back({w, d, s, 1});
      sp.counts.push_back(terms);
    }
    model.spreads.push_back(sp);
  }

  // Continuity: the worker's usual shift of the month before.
  if (in.previous)
    for (int w = 0; w < W && w < in.previous->workers; ++w) {
      int count[NSHIFT] = {};
      for (int d = 0; d < in.previous->Days(); ++d) {
        const int s = m.shifts.ShiftOf(in.previous->row[w].tur[d]);
        if (s >= 0) ++count[s];
      }
      const int usual = static_cast<int>(std::max_element(count, count + NSHIFT) - count);
      if (count[usual] == 0) continue;
      for (int d = 0; d < D; ++d)
        for (int s = 0; s < NSHIFT; ++s)
          if (s != usual && model.Allowed(w, d, s)) model.wishes.push_back({w, d, s, false, wt.continuity, Part::Continuity});
    }

  for (int d = 0; d < D; ++d) {
    if (mm.kind[d] == DayKind::Holiday) continue;
    const int* need = m.staffing.For(mm.kind[d]);
    for (int s = 0; s < NSHIFT; ++s)
      if (active[s]) model.cover.push_back({d, s, need[s], wt.under, wt.over});
  }
  return mm;
}

Roster RosterOf(const MonthModel& mm) {
  const Month& m = mm.month;
  Roster r(m.workers, m.Days());
  for (int w = 0; w < m.workers; ++w)
    for (int d = 0; d < m.Days(); ++d) {
      const int s = m.shifts.ShiftOf(m.row[w].tur[d]);
      r.at(w, d) = s >= 0 ? s : OFF;
    }
  return r;
}

Month MonthOf(const MonthModel& mm, const Roster& r) {
  Month out = mm.month;
  const Model& model = mm.model;
  const int D = out.Days();
  for (int w = 0; w < out.workers; ++w) {
    char* tur = out.row[w].tur;
    for (int d = 0; d < MAXGIO; ++d) {
      if (d >= D) {
        tur[d] = VUOTO;
        continue;
      }
      const std::size_t cell = model.Cell(w, d);
      if (mm.kept[cell]) continue;
      const int v = r.at(w, d);
      if (v >= 0) tur[d] = static_cast<char>(out.shifts.letter[v]);
      else if (mm.kind[d] == DayKind::Holiday) tur[d] = RIPOSO;
      else if (mm.away[cell]) tur[d] = static_cast<char>(mm.away[cell]);
      else tur[d] = VUOTO;
    }
    tur[MAXGIO] = 0;
  }
  // Each limit of a worked Saturday is met by an off day of its week: the
  // first of them gets the free-day letter.
  for (int i : mm.saturdays) {
    const Limit& l = model.limits[i];
    const Term& sat = l.terms.front();
    if (r.at(sat.worker, sat.day) < 0) continue;
    for (std::size_t i = 1; i < l.terms.size(); ++i)
      if (r.at(l.terms[i].worker, l.terms[i].day) == OFF) {
        out.row[sat.worker].tur[l.terms[i].day] = static_cast<char>(out.shifts.letter[FREE]);
        break;
      }
  }
  out.developed = true;
  return out;
}

}  // namespace plan
