#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "rota/core/check_text.h"
#include "rota/core/year.h"
#include "support.h"
#include "tests/support/month.h"

namespace {

using Year = RotaTest;

Month Team(int month, int workers, const char* cells) {
  std::vector<std::string> names;
  for (int r = 0; r < workers; ++r) {
    char name[MAXNOM + 1];
    std::snprintf(name, sizeof name, "Nome di sedici%02d", r % 100);
    names.push_back(name);
  }
  return support::MakeMonth({.month = month, .year = 2026, .cells = support::Rows(workers, cells), .names = names});
}

// Twelve months of 100 workers with three-digit yearly counts: every line
// fits the viewer; a name is one worker across the months, and a month
// without a file is not counted.
TEST_F(Year, TwelveMonthsOfAHundredWorkersFitTheViewer) {
  std::optional<Month> months[12];
  for (int i = 0; i < 12; ++i)
    if (i != 6) months[i] = Team(i + 1, MAXLAV, "AAAAAAAAAAAAAAAAAAAAAAAAAAAA");
  months[3]->row[5].nom[0] = 'X';  // another worker in April
  const YearSummary y = SummariseYear(2026, months, std::nullopt, AbsenceBook());
  ASSERT_EQ(y.workers.size(), 101u);
  EXPECT_EQ(y.workers[0].total.shifts[0], 11 * 28);
  EXPECT_EQ(y.workers[5].total.shifts[0], 10 * 28);
  EXPECT_FALSE(y.workers[5].in[3]);
  EXPECT_TRUE(y.workers[100].in[3]);
  EXPECT_FALSE(y.found[6]);
  const std::vector<std::string> lines = YearLines(y);
  for (const std::string& l : lines) EXPECT_LE(l.size(), std::size_t(CHECK_WIDTH)) << l;
  EXPECT_EQ(lines[0], "Anno 2026");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Nome di sedici00 308   0 308"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "A    pi\x97     308 Nome di sedici00 +98"), lines.end());
}

}  // namespace
