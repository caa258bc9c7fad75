/*
 * Rewrites an instance as the optimiser's model and turns the solved roster back into the table
 * Score reads. Workers, days and shifts keep their indexes from the instance, so nothing has to be
 * translated on the way back. The rules are added worker by worker; requests and cover follow for
 * the whole team.
 */
#include "bench/nrp/mapping.h"

namespace nrp {

plan::Model ModelOf(const Instance& in) {
  const int W = static_cast<int>(in.staff.size()), S = static_cast<int>(in.shifts.size());
  plan::Model m(W, in.days, S);
  for (int s = 0; s < S; ++s) m.shift_name[s] = in.shifts[s].id;
  for (int w = 0; w < W; ++w) {
    // Each forbidden succession is written out for every pair of neighbouring days, 27 a worker
    // over 28 days. A successor that names no shift is skipped.
    for (int a = 0; a < S; ++a)
      for (const std::string& next : in.shifts[a].not_followed_by)
        if (const int b = in.ShiftIndex(next); b >= 0)
          for (int d = 0; d + 1 < in.days; ++d) m.pairs.push_back({w, d, a, d + 1, b});
    const Staff& st = in.staff[w];
    m.worker_name[w] = st.id;
    m.runs[w] = {st.max_consecutive, st.min_consecutive, st.min_days_off};
    plan::Groups weekends;
    weekends.worker = w;
    // Day 0 is taken as a Monday, so Saturdays are days 5, 12, 19 and 26 of 28. A horizon that
    // ends on a Saturday leaves a group of that day alone.
    for (int sat = 5; sat < in.days; sat += 7) {
      weekends.groups.push_back({{w, sat, plan::ANY, 1}});
      if (sat + 1 < in.days) weekends.groups.back().push_back({w, sat + 1, plan::ANY, 1});
    }
    weekends.high = st.max_weekends;
    weekends.label = "MaxWeekends=" + std::to_string(st.max_weekends);
    m.groups.push_back(weekends);
    for (int s = 0; s < S; ++s) {
      const auto max = st.max_shifts.find(in.shifts[s].id);
      plan::Limit l;
      l.worker = w;
      // A shift without a maximum may not be worked at all, as in Score.
      l.hi = max == st.max_shifts.end() ? 0 : max->second;
      l.label = "MaxShifts " + in.shifts[s].id + "=" + std::to_string(l.hi);
      l.reach = "turni";
      l.lo = 0;
      for (int d = 0; d < in.days; ++d) l.terms.push_back({w, d, s, 1});
      m.limits.push_back(l);
    }
    plan::Limit minutes;
    minutes.worker = w;
    minutes.lo = st.min_minutes;
    minutes.hi = st.max_minutes;
    minutes.label = "minuti=" + std::to_string(st.min_minutes) + "-" + std::to_string(st.max_minutes);
    minutes.reach = "minuti";
    // Each term weighs the shift's length, so 20 shifts of 480 minutes add up to 9600 against the
    // limits.
    for (int d = 0; d < in.days; ++d)
      for (int s = 0; s < S; ++s) minutes.terms.push_back({w, d, s, in.shifts[s].minutes});
    m.limits.push_back(minutes);
    for (int d : in.days_off[w]) m.Pin(w, d, plan::OFF);
  }
  // The two kinds of request differ only in the flag: true for a shift wanted, false for one to
  // avoid.
  for (const Request& r : in.on) m.wishes.push_back({r.staff, r.day, r.shift, true, r.weight, plan::Part::Request});
  for (const Request& r : in.off) m.wishes.push_back({r.staff, r.day, r.shift, false, r.weight, plan::Part::Request});
  for (const CoverNeed& c : in.cover) m.cover.push_back({c.day, c.shift, c.requirement, c.under, c.over});
  return m;
}

// Cells are copied unchanged; Score reads any negative one as a day off.
Assignment AssignmentOf(const plan::Roster& r) {
  Assignment a(r.workers, std::vector<int>(r.days, -1));
  for (int w = 0; w < r.workers; ++w)
    for (int d = 0; d < r.days; ++d) a[w][d] = r.at(w, d);
  return a;
}

}  // namespace nrp
