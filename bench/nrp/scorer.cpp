/*
 * Checks an assignment against an instance in two separate parts. Each staff member's row is
 * tested against the hard constraints, and every breach adds a line to the verdict; then requests
 * and cover add their weights to the objective. The objective is summed even when something is
 * broken, so a caller must look at both. The assignment needs a row for each staff member and a
 * cell for each day.
 */
#include "bench/nrp/scorer.h"

namespace nrp {

Verdict Score(const Instance& in, const Assignment& a) {
  Verdict v;
  const int n = in.days;
  const auto broke = [&](const Staff& s, const std::string& what) { v.broken.push_back(s.id + ": " + what); };
  for (std::size_t e = 0; e < in.staff.size(); ++e) {
    const Staff& s = in.staff[e];
    const std::vector<int>& row = a[e];
    std::vector<int> count(in.shifts.size(), 0);
    int minutes = 0;
    for (int d = 0; d < n; ++d) {
      if (row[d] < 0) continue;
      ++count[row[d]];
      minutes += in.shifts[row[d]].minutes;
    }
    for (std::size_t t = 0; t < in.shifts.size(); ++t) {
      const auto max = s.max_shifts.find(in.shifts[t].id);
      if (count[t] > (max == s.max_shifts.end() ? 0 : max->second)) broke(s, "too many " + in.shifts[t].id);
    }
    // Both ends are allowed: exactly the least or the most minutes passes.
    if (minutes > s.max_minutes || minutes < s.min_minutes) broke(s, "minutes " + std::to_string(minutes));
    // Runs of working days and of days off, each with where it lies.
    for (int d = 0; d < n;) {
      const bool work = row[d] >= 0;
      int e2 = d;
      while (e2 + 1 < n && (row[e2 + 1] >= 0) == work) ++e2;
      const int length = e2 - d + 1;
      // A run touching the first or last day may go on outside the horizon, so only the maximum
      // holds for it. With a minimum of 2, a single shift on day 0 passes and one on day 5 of 28
      // is a short run.
      const bool inside = d > 0 && e2 < n - 1;
      if (work && length > s.max_consecutive) broke(s, "run of " + std::to_string(length) + " from day " + std::to_string(d));
      if (work && inside && length < s.min_consecutive)
        broke(s, "short run of " + std::to_string(length) + " from day " + std::to_string(d));
      if (!work && inside && length < s.min_days_off)
        broke(s, "short rest of " + std::to_string(length) + " from day " + std::to_string(d));
      // The next run starts right after this one, so each day belongs to exactly one run.
      d = e2 + 1;
    }
    int weekends = 0;
    // Saturday, Sunday or both count as one weekend worked.
    for (int sat = 5; sat < n; sat += 7) weekends += row[sat] >= 0 || (sat + 1 < n && row[sat + 1] >= 0);
    if (weekends > s.max_weekends) broke(s, std::to_string(weekends) + " weekends");
    for (int d : in.days_off[e])
      if (row[d] >= 0) broke(s, "works on day off " + std::to_string(d));
    // The day reported is the later of the two, where the forbidden shift stands.
    for (int d = 0; d + 1 < n; ++d) {
      if (row[d] < 0 || row[d + 1] < 0) continue;
      for (const std::string& next : in.shifts[row[d]].not_followed_by)
        if (in.shifts[row[d + 1]].id == next) broke(s, next + " after " + in.shifts[row[d]].id + " on day " + std::to_string(d + 1));
    }
  }
  // A wanted shift costs its weight when the cell holds anything else, a day off included; an
  // unwanted one only when worked.
  for (const Request& r : in.on)
    if (a[r.staff][r.day] != r.shift) v.objective += r.weight;
  for (const Request& r : in.off)
    if (a[r.staff][r.day] == r.shift) v.objective += r.weight;
  for (const CoverNeed& c : in.cover) {
    int have = 0;
    for (const std::vector<int>& row : a) have += row[c.day] == c.shift;
    // With 3 required, under 100 and over 1, having 1 costs 200 and having 5 costs 2. The cast
    // comes before the product so that it is worked out in long long.
    if (have < c.requirement) v.objective += static_cast<long long>(c.requirement - have) * c.under;
    if (have > c.requirement) v.objective += static_cast<long long>(have - c.requirement) * c.over;
  }
  return v;
}

}  // namespace nrp
