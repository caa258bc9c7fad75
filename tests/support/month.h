// The months the tests build, as values: one builder for every test that
// needs a month of its own making.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "rota/core/month.h"

namespace support {

// What a test says of its month; the rest as most tests want it.
struct MonthSpec {
  int month = 1;
  int year = 2024;
  // One string a worker: the day cells from the 1st, blank after the
  // string's end. As many workers as strings.
  std::vector<std::string> cells;
  // The first workers' names; those without one are "W<row>" ("W0" ...).
  std::vector<std::string> names = {};
  Staffing staffing = {};
  Shifts shifts = DefaultShifts();
  bool developed = true;
};

// The month: its workers as said, and every record past them named on
// ("W<row>") with blank cells, so a larger worker count finds names.
Month MakeMonth(const MonthSpec& spec);

// The figures of shifts A-D on weekdays and on Saturdays.
Staffing Figures(std::array<int, NSHIFT> weekday, std::array<int, NSHIFT> saturday);

// n workers holding cells (31 blanks: an empty month) alike.
std::vector<std::string> Rows(int n, const std::string& cells = std::string(MAXGIO, ' '));

}  // namespace support
