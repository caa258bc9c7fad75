/*
 * Turns a test's short description of a month into a full Month value without touching the
 * program's globals. MakeMonth fills every record, and Figures and Rows build parts for its spec.
 */
#include "tests/support/month.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace support {

Month MakeMonth(const MonthSpec& spec) {
  Month m;
  m.month = spec.month;
  m.year = spec.year;
  // Strings past MAXLAV are ignored, so the count never exceeds the records; no strings give 0
  // workers.
  m.workers = std::min(static_cast<int>(spec.cells.size()), MAXLAV);
  m.staffing = spec.staffing;
  m.shifts = spec.shifts;
  m.developed = spec.developed;
  for (int r = 0; r < MAXLAV; ++r) {
    lav& w = m.row[r];
    if (r < static_cast<int>(spec.names.size()))
      std::snprintf(w.nom, sizeof w.nom, "%s", spec.names[r].c_str());
    else
      std::snprintf(w.nom, sizeof w.nom, "W%d", r);
    std::memset(w.tur, VUOTO, MAXGIO);
    // Cells past MAXGIO are dropped, so a long string cannot write beyond its row.
    if (r < m.workers) std::memcpy(w.tur, spec.cells[r].data(), std::min<std::size_t>(spec.cells[r].size(), MAXGIO));
  }
  return m;
}

Staffing Figures(std::array<int, NSHIFT> weekday, std::array<int, NSHIFT> saturday) {
  Staffing s;
  std::copy(weekday.begin(), weekday.end(), s.weekday);
  std::copy(saturday.begin(), saturday.end(), s.saturday);
  return s;
}

std::vector<std::string> Rows(int n, const std::string& cells) { return std::vector<std::string>(n, cells); }

}  // namespace support
