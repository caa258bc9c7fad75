// The year summary in the shared formats, as bytes: a row per worker, a
// column group per month found and the totals.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rota/core/year.h"

namespace rota_export {

// A column of a month group and of the totals: a count of check.h's
// Count, an absence kind, or the findings.
struct YearColumn {
  enum : int { KIND = -1, FINDINGS = -2 };
  std::string head;  // UTF-8: the letter, "Sa", "Ore", ...
  int count = 0;
  unsigned char kind = 0;
};
std::vector<YearColumn> YearColumns(const YearSummary& y);
// The column's value for a worker's counts; none for hours without any.
std::optional<double> YearValue(const YearColumn& c, const YearCounts& n);

// UTF-8 with a byte-order mark, ';' between fields, as CsvOfMonth.
std::string CsvOfYear(const YearSummary& y);
// A workbook whose totals, and the most, fewest and spread of each, are
// formulas over the month columns. False with a reason when the library
// fails.
bool XlsxOfYear(const YearSummary& y, std::string* bytes, std::string* why);

}  // namespace rota_export
