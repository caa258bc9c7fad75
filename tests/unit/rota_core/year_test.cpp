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

namespace {

// With Regole.txt the year counts each worker's weekends and each rule's
// findings, says the rules broken with who most, and holds them in its JSON.
TEST_F(Year, CountsWhatTheRulesLimit) {
  std::optional<Month> months[12];
  // January and February 2026 begin on a Thursday and a Sunday: every
  // worker on A from the 1st to the 28th works four weekends of January
  // and five of February (its 1st is a Sunday, its 28th a Saturday).
  months[0] = Team(1, 2, "AAAAAAAAAAAAAAAAAAAAAAAAAAAA");
  months[1] = Team(2, 2, "AAAAAAAAAAAAAAAAAAAAAAAAAAAA");
  const TeamRules rules = TeamRules::FromText("Nome di sedici00;fine settimana=2\r\ndi fila;30\r\nsabato;no\r\n");
  const YearSummary y = SummariseYear(2026, months, std::nullopt, AbsenceBook(), &rules);
  ASSERT_EQ(y.workers.size(), 2u);
  EXPECT_EQ(y.workers[0].total.weekends, 9);
  EXPECT_EQ(y.workers[0].total.broken[static_cast<int>(Rule::WeekendsOver)], 2);
  EXPECT_EQ(y.workers[1].total.broken[static_cast<int>(Rule::WeekendsOver)], 0);
  const std::vector<std::string> lines = YearLines(y);
  for (const std::string& l : lines) EXPECT_LE(l.size(), std::size_t(CHECK_WIDTH)) << l;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Regole violate nell'anno"), lines.end());
  EXPECT_NE(std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("   2 pi\x97 fine settimana", 0) == 0; }),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "     di pi\x97: Nome di sedici00 2"), lines.end());
  const std::string json = YearJson(y);
  EXPECT_NE(json.find("\"weekends\": 9"), std::string::npos);
  EXPECT_NE(json.find("\"rules\": {\"holiday_worked\": 10, \"weekends_over\": 2}"), std::string::npos) << json;
}

}  // namespace
