/*
 * Turns an instance's text into an Instance, one line at a time: a section heading picks the
 * branch that reads the lines after it, and the first line that does not read ends the parse with
 * its number. Names become indexes as they are met, so shifts and staff must come before the
 * requests, days off and cover that name them, and the horizon before them too, since days are
 * checked against it. Staff shift limits alone may name shifts listed later.
 */
#include "bench/nrp/instance.h"

#include <fstream>
#include <sstream>

namespace nrp {
namespace {

// Fields are trimmed of outer spaces and a closing carriage return. An empty string gives no
// fields at all, not one empty one.
std::vector<std::string> Split(const std::string& s, char by) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(s);
  while (std::getline(in, field, by)) {
    while (!field.empty() && (field.back() == ' ' || field.back() == '\r')) field.pop_back();
    while (!field.empty() && field.front() == ' ') field.erase(0, 1);
    out.push_back(field);
  }
  // getline gives nothing after a final separator, so the empty last field is added here: "E,480,"
  // makes three fields, not two.
  if (!s.empty() && s.back() == by) out.push_back("");
  return out;
}

// Accepts only a string that is a number to its end. "12x" is refused, but v already holds 12 by
// then, so callers use v only on true.
bool Number(const std::string& s, int* v) {
  if (s.empty()) return false;
  std::size_t used = 0;
  try {
    *v = std::stoi(s, &used);
  } catch (...) {
    // stoi throws on text without digits and on values beyond int; both count as not a number.
    return false;
  }
  return used == s.size();
}

}  // namespace

// With duplicate ids the first one wins.
int Instance::ShiftIndex(const std::string& id) const {
  for (std::size_t i = 0; i < shifts.size(); ++i)
    if (shifts[i].id == id) return static_cast<int>(i);
  return -1;
}

int Instance::StaffIndex(const std::string& id) const {
  for (std::size_t i = 0; i < staff.size(); ++i)
    if (staff[i].id == id) return static_cast<int>(i);
  return -1;
}

Result<Instance> ParseInstance(const std::string& text) {
  Instance in;
  std::istringstream lines(text);
  std::string line, section;
  int number = 0;
  // Staff lines name shifts that may come later: their limits are read at the end.
  std::vector<std::pair<int, std::string>> staff_limits;
  while (std::getline(lines, line)) {
    // Blank and comment lines count too, so the number matches the file as an editor shows it.
    ++number;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("SECTION_", 0) == 0) {
      // The name is not checked here: under an unknown section the first data line fails as
      // outside any section.
      section = line;
      continue;
    }
    const auto bad = [&](const std::string& what) {
      return Fail("line " + std::to_string(number) + ": " + what + ": " + line);
    };
    const std::vector<std::string> f = Split(line, ',');
    if (section == "SECTION_HORIZON") {
      if (!Number(f[0], &in.days) || in.days <= 0) return bad("no horizon");
    } else if (section == "SECTION_SHIFTS") {
      ShiftType s;
      if (f.size() < 2 || !Number(f[1], &s.minutes)) return bad("no shift");
      s.id = f[0];
      // Successors stay ids rather than indexes because they may name a shift further down; "E|D"
      // gives E and D.
      if (f.size() > 2 && !f[2].empty()) s.not_followed_by = Split(f[2], '|');
      in.shifts.push_back(s);
    } else if (section == "SECTION_STAFF") {
      Staff s;
      if (f.size() < 8) return bad("too few fields");
      s.id = f[0];
      if (!Number(f[2], &s.max_minutes) || !Number(f[3], &s.min_minutes) || !Number(f[4], &s.max_consecutive) ||
          !Number(f[5], &s.min_consecutive) || !Number(f[6], &s.min_days_off) || !Number(f[7], &s.max_weekends))
        return bad("not a number");
      // One entry a staff member, in the order of in.staff, so the same index serves both when the
      // limits are read below.
      staff_limits.push_back({number, f[1]});
      in.staff.push_back(s);
    } else if (section == "SECTION_DAYS_OFF") {
      const int e = in.StaffIndex(f[0]);
      if (e < 0) return bad("unknown staff");
      // Gives each staff member known so far a list before the one at e is written to.
      in.days_off.resize(in.staff.size());
      for (std::size_t i = 1; i < f.size(); ++i) {
        int d;
        if (!Number(f[i], &d) || d < 0 || d >= in.days) return bad("no day");
        in.days_off[e].push_back(d);
      }
    } else if (section == "SECTION_SHIFT_ON_REQUESTS" || section == "SECTION_SHIFT_OFF_REQUESTS") {
      Request r;
      if (f.size() < 4) return bad("too few fields");
      r.staff = in.StaffIndex(f[0]);
      r.shift = in.ShiftIndex(f[2]);
      if (r.staff < 0 || r.shift < 0 || !Number(f[1], &r.day) || !Number(f[3], &r.weight) || r.day < 0 ||
          r.day >= in.days)
        return bad("no request");
      (section == "SECTION_SHIFT_ON_REQUESTS" ? in.on : in.off).push_back(r);
    } else if (section == "SECTION_COVER") {
      CoverNeed c;
      if (f.size() < 5) return bad("too few fields");
      c.shift = in.ShiftIndex(f[1]);
      if (c.shift < 0 || !Number(f[0], &c.day) || !Number(f[2], &c.requirement) || !Number(f[3], &c.under) ||
          !Number(f[4], &c.over) || c.day < 0 || c.day >= in.days)
        return bad("no cover");
      in.cover.push_back(c);
    } else {
      return bad("outside any section");
    }
  }
  // By now every shift is known. A field such as "E=14|D=0" sets two maxima; a shift left out gets
  // no entry, which ModelOf and Score both take as 0.
  for (std::size_t e = 0; e < staff_limits.size(); ++e) {
    for (const std::string& item : Split(staff_limits[e].second, '|')) {
      if (item.empty()) continue;
      const std::vector<std::string> kv = Split(item, '=');
      int max;
      if (kv.size() != 2 || in.ShiftIndex(kv[0]) < 0 || !Number(kv[1], &max))
        return Fail("line " + std::to_string(staff_limits[e].first) + ": no shift limit: " + item);
      in.staff[e].max_shifts[kv[0]] = max;
    }
  }
  if (in.days <= 0 || in.shifts.empty() || in.staff.empty()) return Fail("no horizon, shifts or staff");
  // Staff without a days off line still need an empty list, since ModelOf and Score index days_off
  // by staff member.
  in.days_off.resize(in.staff.size());
  return in;
}

Result<Instance> ReadInstance(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return Fail(path + ": cannot be read");
  std::ostringstream all;
  all << f.rdbuf();
  // An empty file gets this far and fails in the parse for want of a horizon.
  Result<Instance> in = ParseInstance(all.str());
  if (!in) return Fail(path + ": " + in.why());
  return in;
}

}  // namespace nrp
