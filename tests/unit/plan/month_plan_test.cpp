// "Ottimizza" on a month: no rule of the check broken and every figure met,
// the planner's cells kept, a re-plan after a sick day that moves few
// cells, and the same month from the same input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "rota/core/check.h"
#include "rota/core/team_rules.h"
#include "rota/plan/develop.h"

namespace plan {
namespace {

Month Team(int workers) {
  Month m = DefaultTeam();
  m.month = 2;
  m.year = 2027;
  m.workers = workers;
  m.staffing = Staffing{{2, 2, 1, 0}, {1, 1, 1, 0}};
  const char* desc[] = {"Mattina 6-14", "Pomeriggio 14-22", "Notte 22-6"};
  for (int s = 0; s < 3; ++s) std::strcpy(m.shifts.desc[s], desc[s]);
  return m;
}

MonthPlan Plan(const Month& m, const AbsenceBook* book = nullptr, int from = 0, const MonthLimits* limits = nullptr) {
  MonthInputs in;
  in.month = m;
  in.book = book;
  in.from_day = from;
  in.limits = limits;
  // A few rounds: what is tested here is what the month keeps, not how
  // good it gets (bench/plan measures that).
  RoundsOptions o = MonthBudget(BuildMonthModel(in).model);
  o.rounds = 6;
  return PlanMonth(in, o);
}

int Changed(const Month& a, const Month& b) {
  int n = 0;
  for (int w = 0; w < a.workers; ++w)
    for (int d = 0; d < a.Days(); ++d) n += a.row[w].tur[d] != b.row[w].tur[d];
  return n;
}

TEST(PlanMonth, DevelopsAMonthTheCheckFindsNothingIn) {
  const MonthPlan p = Plan(Team(10));
  ASSERT_TRUE(p.impossible.empty()) << p.impossible.front();
  EXPECT_TRUE(p.month.developed);
  const RotaCheck k = CheckMonth(p.month);
  for (const Finding& f : k.findings) ADD_FAILURE() << RuleName(f.rule) << " on day " << f.day << " row " << f.row;
  EXPECT_EQ(p.outcome.score.uncovered, 0);
  EXPECT_EQ(p.words.rfind("scoperti 0", 0), 0u) << p.words;
}

// Two contracts make two groups of every spread: the parts name each once,
// with the larger of its groups, as the words say it.
TEST(PlanMonth, EachPartIsToldOnceWhateverTheContracts) {
  const Month team = Team(10);
  const MonthLimits limits = TeamRules::FromText("Lavoratore 1;giorni=12-18\r\nLavoratore 2;giorni=12-18\r\n").LimitsFor(team);
  MonthInputs in;
  in.month = team;
  in.limits = &limits;
  const Model model = BuildMonthModel(in).model;
  const MonthPlan p = Plan(team, nullptr, 0, &limits);
  ASSERT_TRUE(p.impossible.empty()) << p.impossible.front();
  const std::vector<int>& spread = p.outcome.score.spread;
  ASSERT_EQ(spread.size(), model.spreads.size());
  std::vector<Part> told;
  for (const PartValue& v : p.parts) {
    EXPECT_EQ(std::count(told.begin(), told.end(), v.part), 0) << NameOfPart(v.part).json;
    told.push_back(v.part);
    int groups = 0, largest = 0;
    for (std::size_t i = 0; i < spread.size(); ++i)
      if (model.spreads[i].part == v.part) largest = std::max(largest, spread[i]), ++groups;
    if (groups == 0) continue;
    EXPECT_EQ(groups, 2) << NameOfPart(v.part).json << ": one group a contract";
    EXPECT_EQ(v.value, largest) << NameOfPart(v.part).json;
    const std::string said = std::string(NameOfPart(v.part).words) + " " + std::to_string(v.value);
    EXPECT_EQ(p.words.find(said) != std::string::npos, v.value > 0) << said << " in " << p.words;
  }
  EXPECT_NE(std::count(told.begin(), told.end(), Part::SpreadDays), 0) << p.words;
}

// Each rule of Regole.txt alone, on a worker at its edge: the month found
// breaks none of the check's rules.
TEST(PlanMonth, EachRuleOfTheTeamAloneIsKept) {
  const char* const LINES[] = {
      "riposo;16",
      "di fila;3",
      "liberi di fila;2",
      "Lavoratore 1;turni=C",
      "Lavoratore 2;mai=lu,ma,me",
      "Lavoratore 3;giorni=18-18",
      "Lavoratore 4;giorni=8",
      "Lavoratore 5;C=6-6",
      "Lavoratore 6;min di fila=3",
      "Lavoratore 7;fine settimana=1",
      "Lavoratore 8;ore=120-128",
      "domenica;A=1",
  };
  const Month team = Team(10);
  for (const char* line : LINES) {
    SCOPED_TRACE(line);
    const MonthLimits limits = TeamRules::FromText(std::string(line) + "\r\n").LimitsFor(team);
    const MonthPlan p = Plan(team, nullptr, 0, &limits);
    ASSERT_TRUE(p.impossible.empty()) << p.impossible.front();
    const RotaCheck k = CheckMonth(p.month, nullptr, nullptr, &limits);
    for (const Finding& f : k.findings)
      if (RowOf(f.rule).hard) ADD_FAILURE() << RuleName(f.rule) << " on day " << f.day << " row " << f.row;
  }
}

// January 2027 as the first month, no December before it: Saturday 2's
// Monday to Thursday are not known and its Friday is a holiday, so its
// free day may lie in December and the Saturday is staffed as any other.
TEST(PlanMonth, AFirstMonthsSaturdayWhoseWeekIsNotKnownIsStaffed) {
  Month m = Team(10);
  m.month = 1;
  const MonthPlan p = Plan(m);
  ASSERT_TRUE(p.impossible.empty()) << p.impossible.front();
  int on_saturday = 0;
  for (int w = 0; w < m.workers; ++w) on_saturday += p.month.shifts.ShiftOf(p.month.row[w].tur[1]) >= 0;
  EXPECT_EQ(on_saturday, 3) << "the Saturday's figures: one on each of A, B and C";
  EXPECT_EQ(p.outcome.score.uncovered, 0) << p.words;
  for (const Finding& f : CheckMonth(p.month).findings)
    ADD_FAILURE() << RuleName(f.rule) << " on day " << f.day << " row " << f.row;
}

// The model holds a run or a break to its fewest exactly where the check
// does: not next to an absence, also one on January's last days.
TEST(PlanMonth, RunsNextToAnAbsenceAreJudgedAsTheCheckJudgesThem) {
  const struct {
    const char* rule;
    const char* january;   // its last days, up to the 31st
    const char* february;  // the first worker's first days, kept
    const char* away;      // the book's absence in February, or null
    bool broken;
  } cases[] = {
      {"min di fila;3", "F", "AL", nullptr, false},
      {"min di fila;3", "L", "AL", nullptr, true},
      {"liberi di fila;3", "AFL", "A", nullptr, false},
      {"liberi di fila;3", "ALL", "A", nullptr, true},
      {"liberi di fila;3", "", "AFA", "02/02/2027", false},
      {"liberi di fila;3", "", "ALA", nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.rule) + " after \"" + c.january + "\": " + c.february);
    Month february = Team(10);
    std::memcpy(february.row[0].tur, c.february, std::strlen(c.february));
    Month january = Team(10);
    january.month = 1;
    january.developed = true;
    std::memcpy(january.row[0].tur + 31 - std::strlen(c.january), c.january, std::strlen(c.january));
    AbsenceBook book = AbsenceBook::Created(february.shifts);
    if (c.away) book.Add({NameOf(february.row[0]), {2027, 2, 2}, {2027, 2, 2}, 'F'});
    const MonthLimits limits = TeamRules::FromText(std::string(c.rule) + "\r\n").LimitsFor(february);

    Month checked = february;
    checked.developed = true;
    int found = 0;
    for (const Finding& f : CheckMonth(checked, &january, &book, &limits).findings)
      found += f.rule == Rule::ShortRun || f.rule == Rule::ShortBreak;
    EXPECT_EQ(found, c.broken ? 1 : 0);
    MonthInputs in;
    in.month = february;
    in.previous = &january;
    in.book = &book;
    in.limits = &limits;
    const MonthModel mm = BuildMonthModel(in);
    EXPECT_EQ(HardBreaks(mm.model, RosterOf(mm)).size(), c.broken ? 1u : 0u);
  }
}

TEST(PlanMonth, RulesThatCannotAllHoldAreNamedAndNothingIsDeveloped) {
  Month m = Team(10);
  std::strcpy(m.row[1].nom, "Bianchi Anna");
  AbsenceBook book = AbsenceBook::Created(m.shifts);
  book.Add({"Bianchi Anna", {2027, 1, 2}, {2027, 14, 2}, 'F'});  // 12 working days left: 15-28 but two Sundays
  const MonthLimits limits = TeamRules::FromText("Bianchi Anna;giorni=14-16\r\n").LimitsFor(m);
  const MonthPlan p = Plan(m, &book, 0, &limits);
  ASSERT_EQ(p.impossible.size(), 1u);
  EXPECT_EQ(p.impossible[0], "Bianchi Anna: giorni=14-16 ma solo 12 giorni senza assenze");
  EXPECT_FALSE(p.month.developed);
}

TEST(PlanMonth, KeepsTheCellsThePlannerSet) {
  Month m = Team(10);
  m.row[0].tur[2] = 'C';   // a night on Wednesday 3
  m.row[1].tur[3] = 'L';   // a free Thursday 4
  m.row[2].tur[8] = 'B';
  const MonthPlan p = Plan(m);
  ASSERT_TRUE(p.impossible.empty()) << p.impossible.front();
  EXPECT_EQ(p.month.row[0].tur[2], 'C');
  EXPECT_EQ(p.month.row[1].tur[3], 'L');
  EXPECT_EQ(p.month.row[2].tur[8], 'B');
}

TEST(PlanMonth, ASickDayAfterTheRotaIsOutMovesAFewCells) {
  const MonthPlan first = Plan(Team(10));
  ASSERT_TRUE(first.impossible.empty());
  AbsenceBook book = AbsenceBook::Created(first.month.shifts);
  // The first worker with a shift on Wednesday 10 falls ill that day.
  int sick = 0;
  while (first.month.shifts.ShiftOf(first.month.row[sick].tur[9]) < 0) ++sick;
  book.Add({NameOf(first.month.row[sick]), {2027, 10, 2}, {2027, 10, 2}, 'M'});
  const MonthPlan again = Plan(first.month, &book, 10);
  ASSERT_TRUE(again.impossible.empty()) << again.impossible.front();
  EXPECT_EQ(again.month.row[sick].tur[9], 'M');
  EXPECT_EQ(again.outcome.score.uncovered, 0);
  const int changed = Changed(first.month, again.month);
  EXPECT_GE(changed, 2);
  EXPECT_LE(changed, 8) << again.words;
  for (int w = 0; w < 10; ++w)
    for (int d = 0; d < 9; ++d) EXPECT_EQ(again.month.row[w].tur[d], first.month.row[w].tur[d]);
}

TEST(PlanMonth, TheSameInputGivesTheSameMonth) {
  const Month m = Team(10);
  const MonthPlan a = Plan(m), b = Plan(m);
  EXPECT_EQ(std::memcmp(a.month.row, b.month.row, sizeof a.month.row), 0);
  EXPECT_EQ(a.outcome.score, b.outcome.score);
}

}  // namespace
}  // namespace plan
