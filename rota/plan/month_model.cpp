/*
 * Turns a month of letter cells into the optimiser's model and a solved roster back into letters.
 * BuildMonthModel settles which cells stay, draws the facts from a copy with the other cells
 * blank, has each hard rule write its constraints through ModelSink, then adds pins, wishes,
 * fairness spreads and cover. MonthOf depends on the kept, away, kind and saturdays data gathered
 * on the way, so a MonthModel has to travel whole. Days count from 1 in the facts and in CellRef,
 * but from 0 in the model, the roster and the tur arrays.
 */
#include "rota/plan/month_model.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include "rota/core/check.h"
#include "rota/core/rules/constraints.h"
#include "rota/core/rules/facts.h"
#include "rota/core/rules/rule.h"
#include "rota/core/shift_hours.h"

namespace plan {
namespace {

// A limit of Regole.txt as the file writes it: "giorni=14-16", "C=0-4".
std::string RangeText(const std::string& key, const CountRange& r, int unit = 1) {
  std::string t = key + "=";
  if (r.low > 0) t += std::to_string(r.low / unit) + (r.high < NO_LIMIT ? "-" : "-");
  // An open upper end prints no number. With unit 60, limits of 9600 and 10080 minutes give
  // "ore=160-168"; the division is whole, so a part of an hour is dropped.
  if (r.high < NO_LIMIT) t += std::to_string(r.high / unit);
  return t;
}

// The rules' constraints into the model: each row's, labelled for the
// reasons. A constraint among kept cells alone is left out: nothing could
// change it, and what they break the planner wrote.
class ModelSink final : public ConstraintSink {
 public:
  ModelSink(MonthModel& mm, const MonthFacts& f) : mm_(mm), m_(mm.model), f_(f) {}
  // Must be called before the rule's constrain function runs: Bound and Label read row_, which
  // starts out null.
  void Row(const RuleRow& row) { row_ = &row; }

  // A kept cell is skipped because its pin already settles it. ANY_SHIFT bans every shift of the
  // day, which leaves the worker off.
  void Forbid(CellRef c) override {
    const int d = c.day - 1;
    if (Kept(c.row, d)) return;
    for (int s = 0; s < m_.shifts; ++s)
      if (c.shift == ANY_SHIFT || c.shift == s) m_.Forbid(c.row, d, s);
  }

  // The first term is special: it names the worker of the limit and the day shown in its label,
  // and for the Saturday rule it is the Saturday itself.
  void Bound(std::span<const ::Term> terms, int low, int high) override {
    if (terms.empty()) return;
    Limit l;
    l.worker = terms[0].cell.row;
    bool free = false;
    const bool saturday = row_->rule == Rule::SaturdayWithoutFreeDay;
    for (const ::Term& t : terms) {
      const int d = t.cell.day - 1;
      // A kept weekday cannot take the Saturday's free-day letter.
      if (saturday && &t != &terms[0] && Kept(t.cell.row, d)) {
        // The kept day is counted as if it were worked, so it uses up one unit of the bound. With
        // a Saturday, five weekdays and a high of 5, two kept weekdays leave four terms and a high
        // of 3: a worked Saturday then still needs one of the three remaining weekdays off.
        --high;
        continue;
      }
      free |= !Kept(t.cell.row, d);
      l.terms.push_back({t.cell.row, d, Shift(t.cell.shift), t.weight});
    }
    if (!free) return;
    l.lo = low;
    // The rules and the model each have their own mark for "no upper limit", so it is translated
    // here.
    l.hi = high >= NO_LIMIT ? UNBOUNDED : high;
    // Has to come before the push: for the Saturday rule, Label stores the present size of limits
    // as the index this limit is about to get.
    Label(l, terms[0].cell.day);
    m_.limits.push_back(l);
  }

  void ForbidPair(CellRef first, CellRef next) override {
    // With only one of the two cells kept the pair still goes in, since the kept cell then
    // restricts the other.
    if (Kept(first.row, first.day - 1) && Kept(next.row, next.day - 1)) return;
    m_.pairs.push_back({first.row, first.day - 1, Shift(first.shift), next.day - 1, Shift(next.shift)});
  }

  void BoundRuns(int row, const RunLimits& l) override {
    Runs& r = m_.runs[row];
    // A most of 0 means no limit, and a fewest of 1 asks nothing, as no run is shorter than a day.
    // In those cases the model's own defaults stay.
    if (l.most > 0) r.max_work = l.most;
    if (l.fewest > 1) r.min_work = l.fewest;
    if (l.fewest_free > 1) r.min_off = l.fewest_free;
    History& h = m_.history[row];
    h.known = f_.previous();
    h.worked = l.worked_before;
    h.off = l.free_before;
    // Day 0 is the last day of the month before. Without that month, or without a shift on that
    // day, the worker enters the month as off.
    h.last = f_.previous() && f_.ShiftAt(row, 0) >= 0 ? f_.ShiftAt(row, 0) : OFF;
    h.work_edge = l.run_open;
    h.off_edge = l.break_open;
  }

  // All the cells of one call are taken to be of one worker, since the last row seen becomes the
  // worker of the whole set. Kept cells stay in, so that they count towards the bound.
  void BoundGroups(std::span<const std::span<const CellRef>> groups, int high) override {
    Groups g;
    g.high = high;
    for (const std::span<const CellRef>& group : groups) {
      std::vector<Term> terms;
      for (const CellRef& c : group) {
        g.worker = c.row;
        terms.push_back({c.row, c.day - 1, Shift(c.shift), 1});
      }
      g.groups.push_back(terms);
    }
    // No cell was seen in any group, so there is no worker to bind.
    if (g.worker < 0) return;
    g.label = "fine settimana=" + std::to_string(high);
    m_.groups.push_back(g);
  }

 private:
  static int Shift(int s) { return s == ANY_SHIFT ? ANY : s; }
  bool Kept(int w, int d) const { return mm_.kept[m_.Cell(w, d)] != 0; }

  // The rule as the planner wrote it, and what its cells can give.
  void Label(Limit& l, int day) const {
    const WorkerLimits& w = f_.limits().worker[l.worker];
    switch (row_->rule) {
      case Rule::DaysOver:
      case Rule::DaysUnder:
        l.label = RangeText("giorni", w.days);
        l.reach = "giorni senza assenze";
        return;
      case Rule::HoursOver:
      case Rule::HoursUnder:
        l.label = RangeText("ore", w.minutes, 60);
        l.reach = "minuti di turni possibili";
        return;
      case Rule::ShiftOver:
      case Rule::ShiftUnder: {
        // The shift of the first term speaks for the whole limit, so the terms of a shift rule
        // must share one shift.
        const int s = l.terms.front().shift;
        l.label = RangeText(m_.shift_name[s], w.shift[s]);
        l.reach = "turni " + m_.shift_name[s] + " possibili";
        return;
      }
      case Rule::SaturdayWithoutFreeDay:
        mm_.saturdays.push_back(static_cast<int>(m_.limits.size()));
        l.label = "sabato;L (sabato " + std::to_string(day) + ")";
        l.reach = "giorni liberi possibili";
        return;
      default:
        l.label = row_->text;  // Italian, as every reason the window shows
        l.reach = "possibili";
    }
  }

  MonthModel& mm_;
  Model& m_;
  const MonthFacts& f_;
  const RuleRow* row_ = nullptr;
};

// What fairness counts over the year: nights (shifts that end the next
// day), Saturdays, Sundays and holidays, weekends and days worked.
enum Measure { NIGHTS, SATURDAYS, HOLIDAYS, WEEKENDS, WORKED, NMEASURE };
// Indexed by Measure, so the order here must follow the enum.
constexpr Part MEASURE_PART[NMEASURE] = {Part::SpreadNights, Part::SpreadSaturdays, Part::SpreadHolidays,
                                          Part::SpreadWeekends, Part::SpreadDays};

// The months' counts of a worker by measure; weekends counted once a week.
struct Counter {
  const std::vector<bool>& night;
  void Add(int counts[NMEASURE], int shift, DayKind kind, int weekday, int week, int* last_week) const {
    if (shift < 0) return;
    counts[NIGHTS] += night[shift];
    counts[SATURDAYS] += kind == DayKind::Saturday;
    counts[HOLIDAYS] += kind == DayKind::Holiday;
    // Weekdays from 5 up are the weekend. last_week belongs to the caller and remembers the week
    // already counted, so working both days adds one weekend and not two.
    if (weekday >= 5 && week != *last_week) ++counts[WEEKENDS], *last_week = week;
    ++counts[WORKED];
  }
};

}  // namespace

// The order of the steps matters. The kept flags come before the facts and the sink, which both
// depend on them, and the bans and pins come before the spreads and continuity wishes, which ask
// the model what is still allowed.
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
  mm.away.assign(static_cast<std::size_t>(W) * D, 0);
  mm.kept.assign(static_cast<std::size_t>(W) * D, 0);
  // A book that does not fit the month's shifts is treated as no book at all.
  const AbsenceBook* book = in.book && in.book->Usable(m.shifts) ? in.book : nullptr;

  // The facts of the cells that stay: the others are blank, so that no rule
  // leans on a cell the optimiser may change.
  Month fixed = m;
  for (int w = 0; w < W; ++w)
    for (int d = 0; d < D; ++d) {
      const char c = m.row[w].tur[d];
      const int s = m.shifts.ShiftOf(c);
      // With from_day 10 a developed month keeps days 1 to 9, and with from_day 0 it keeps
      // nothing. In an undeveloped month only a shift or free-day letter counts as set; other
      // characters leave the cell open.
      const bool keep = m.developed ? d + 1 < in.from_day : (s >= 0 || m.shifts.IsFree(c));
      mm.kept[model.Cell(w, d)] = keep;
      if (!keep) fixed.row[w].tur[d] = VUOTO;
    }
  const MonthFacts facts(fixed, in.previous, book, in.limits);
  mm.kind.resize(D);
  for (int d = 0; d < D; ++d) mm.kind[d] = facts.Kind(d + 1);
  bool active[NSHIFT] = {};
  // A shift is active when at least one staffed day of the month needs it.
  for (int d = 1; d <= D; ++d)
    for (int s = 0; s < NSHIFT; ++s) active[s] |= facts.Staffed(d) && facts.Needed(d, s) > 0;
  std::vector<bool> night(NSHIFT, false);
  for (int s = 0; s < NSHIFT; ++s) {
    TimeRange t;
    // Times are minutes from midnight and run past 1440 into the next day: a shift from 22:00 to
    // 6:00 ends at 1800 and is a night, one ending exactly at midnight is not.
    night[s] = FindTimeRange(m.shifts.desc[s], &t) && t.end > 1440;
  }

  ModelSink sink(mm, facts);
  for (const RuleRow& row : RuleRows()) {
    if (!row.hard || !row.constrain) continue;
    sink.Row(row);
    row.constrain(facts, sink);
  }

  // The cells: kept as they are, absent, asked off; a shift nobody needs
  // is not handed out.
  for (int w = 0; w < W; ++w)
    for (int d = 0; d < D; ++d) {
      const std::size_t cell = model.Cell(w, d);
      const int s = m.shifts.ShiftOf(m.row[w].tur[d]);
      const bool holiday = mm.kind[d] == DayKind::Holiday;
      // No letter is noted on a holiday, where MonthOf writes the rest letter to an off day
      // anyway.
      if (!holiday) mm.away[cell] = book ? facts.Booked(w, d + 1) : 0;
      for (int t = 0; t < NSHIFT; ++t)
        if (!active[t]) model.Forbid(w, d, t);
      if (mm.kept[cell]) {
        model.Pin(w, d, s);
        continue;
      }
      // An absence is firm and pins the cell off, while a request is only a wish that can be
      // outweighed.
      if (facts.Away(w, d + 1)) {
        model.Pin(w, d, OFF);
        model.edge[cell] = 1;
      } else if (!holiday && facts.Requested(w, d + 1)) {
        model.wishes.push_back({w, d, OFF, true, wt.request, Part::Request});
      }
      // Only cells that may change get here. Each wishes for its published value, so every
      // departure from it costs wt.change.
      if (m.developed) model.wishes.push_back({w, d, s < 0 ? OFF : s, true, wt.change, Part::Change});
    }

  // Fairness over the year, within each contract (the same days and hours),
  // among the workers who may do what is counted.
  std::vector<std::array<int, NMEASURE>> before(W, std::array<int, NMEASURE>{});
  const Counter counter{night};
  for (const Month& y : in.year) {
    if (!y.developed) continue;
    for (int w = 0; w < W; ++w) {
      // Workers are matched by name because a row number need not mean the same person in every
      // month of the year. The first row with that name is used.
      const std::string name = NameOf(m.row[w]);
      for (int r = 0; r < y.workers; ++r) {
        if (NameOf(y.row[r]) != name) continue;
        // The memory of the week starts afresh each month, so a weekend split between two months
        // counts in both if both its days are worked.
        int last_week = -1;
        for (int d = 1; d <= y.Days(); ++d) {
          const int wd = gioset(y.Day(d));
          // The week number is counted from the weekday of the 1st. If that is 2, days 4 and 5 are
          // weekdays 5 and 6, both in week 0 (5 / 7 and 6 / 7), and day 6 opens week 1 (7 / 7).
          counter.Add(before[w].data(), m.shifts.ShiftOf(y.row[r].tur[d - 1]), KindOfDay(y.Day(d)), wd,
                      (gioset(y.First()) + d - 1) / 7, &last_week);
        }
        break;
      }
    }
  }
  std::map<std::tuple<int, int, int, int>, std::vector<int>> contracts;
  for (int w = 0; w < W; ++w) {
    const WorkerLimits& l = facts.limits().worker[w];
    contracts[{l.days.low, l.days.high, l.minutes.low, l.minutes.high}].push_back(w);
  }
  bool any_night = false, any_holiday = false;
  for (int s = 0; s < NSHIFT; ++s) any_night |= active[s] && night[s];
  for (int d = 1; d <= D; ++d) any_holiday |= facts.Holiday(d) && facts.Staffed(d);
  for (const auto& [contract, team] : contracts) {
    if (team.size() < 2) continue;
    for (int what = 0; what < NMEASURE; ++what) {
      // A measure that cannot occur this month is skipped. Without a staffed holiday a weekend
      // comes down to its Saturday, which is already measured on its own.
      if ((what == NIGHTS && !any_night) || ((what == HOLIDAYS || what == WEEKENDS) && !any_holiday)) continue;
      Spread sp;
      sp.part = MEASURE_PART[what];
      sp.weight = wt.spread;
      for (int w : team) {
        std::vector<Term> terms;
        for (int d = 0; d < D; ++d)
          for (int s = 0; s < NSHIFT; ++s) {
            if (!active[s] || !model.Allowed(w, d, s)) continue;
            const bool counted = what == NIGHTS     ? night[s]
                                 : what == SATURDAYS ? mm.kind[d] == DayKind::Saturday
                                 : what == HOLIDAYS  ? mm.kind[d] == DayKind::Holiday
                                 : what == WEEKENDS  ? facts.Weekday(d + 1) >= 5
                                                     : true;
            if (counted) terms.push_back({w, d, s, 1});
          }
        // A worker who can count nothing of it (no nights allowed, never
        // on Saturdays) is not held to the others' count.
        if (terms.empty()) continue;
        // workers, base and counts run in parallel, so each worker kept must add one entry to all
        // three.
        sp.workers.push_back(w);
        sp.base.push_back(before[w][what]);
        sp.counts.push_back(terms);
      }
      // A spread compares workers, so a single one left gives nothing to even out.
      if (sp.workers.size() > 1) model.spreads.push_back(sp);
    }
  }

  // Continuity: the worker's usual shift of the month before.
  if (in.previous)
    for (int w = 0; w < W && w < in.previous->workers; ++w) {
      int count[NSHIFT] = {};
      for (int d = 0; d < in.previous->Days(); ++d) {
        const int s = m.shifts.ShiftOf(in.previous->row[w].tur[d]);
        if (s >= 0) ++count[s];
      }
      // On a tie the lowest shift index wins: 9 days each of shifts 0 and 2 make 0 the usual one.
      // A worker without any shift has no usual one and is passed over below.
      const int usual = static_cast<int>(std::max_element(count, count + NSHIFT) - count);
      if (count[usual] == 0) continue;
      for (int d = 0; d < D; ++d)
        for (int s = 0; s < NSHIFT; ++s)
          if (s != usual && model.Allowed(w, d, s)) model.wishes.push_back({w, d, s, false, wt.continuity, Part::Continuity});
    }

  for (int d = 0; d < D; ++d) {
    if (!facts.Staffed(d + 1)) continue;
    // An active shift with a need of 0 on this day still gets its entry, so that a worker placed
    // there costs wt.over.
    for (int s = 0; s < NSHIFT; ++s)
      if (active[s]) model.cover.push_back({d, s, facts.Needed(d + 1, s), wt.under, wt.over});
  }
  return mm;
}

Roster RosterOf(const MonthModel& mm) {
  const Month& m = mm.month;
  Roster r(m.workers, m.Days());
  for (int w = 0; w < m.workers; ++w)
    for (int d = 0; d < m.Days(); ++d) {
      // Everything that is not a shift becomes OFF, so free-day and absence letters are lost here;
      // MonthOf restores them from the month and the away letters.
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
    // Runs past the month's last day, so that the unused tail of the row is blanked too.
    for (int d = 0; d < MAXGIO; ++d) {
      if (d >= D) {
        tur[d] = VUOTO;
        continue;
      }
      const std::size_t cell = model.Cell(w, d);
      // The roster knows only OFF, not which letter an off cell carried, so kept cells must not be
      // rewritten.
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
    // A Saturday that is not worked earns no free day.
    if (r.at(sat.worker, sat.day) < 0) continue;
    for (std::size_t k = 1; k < l.terms.size(); ++k)
      if (r.at(l.terms[k].worker, l.terms[k].day) == OFF) {
        out.row[sat.worker].tur[l.terms[k].day] = static_cast<char>(out.shifts.letter[FREE]);
        break;
      }
  }
  out.developed = true;
  return out;
}

}  // namespace plan
