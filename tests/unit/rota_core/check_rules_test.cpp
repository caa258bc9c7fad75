// The check's rules on small months, each built to break one rule at its
// edge. August 2026: Saturday 1 (its week starts in July), Sundays 2, 9,
// 16, 23, 30, Saturday 15 a holiday; July 2026 ends on Friday 31.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "rota/core/check.h"
#include "rota/core/check_text.h"
#include "rota/core/team_rules.h"
#include "support.h"
#include "tests/support/month.h"

namespace {

using CheckRules = RotaTest;

// '_' stands for the rest mark.
std::string Cells(std::string s) {
  // Rows are written with '_' so that the days can be read off the source. The swap is one
  // character for one, so day d stays at index d - 1, and no row can hold a real underscore.
  std::replace(s.begin(), s.end(), '_', RIPOSO);
  return s;
}

// A worker on A from Monday to Friday, nothing on Saturdays: no rule broken.
//                          1234567890123456789012345678901
const std::string CLEAN = " _AAAAA _AAAAA__AAAAA _AAAAA _A";

// The check reads the hours from the descriptions. From A (6-14), B (14-22), C (22-6) and D (8-19)
// into an A at 6 the rest is 16, 8, 0 and 11 hours, which is what the short rest cases turn on.
// The free day has no hours.
Shifts HourShifts() {
  Shifts s = DefaultShifts();
  const char* const desc[NSHIFT + 1] = {"Mattina 6-14", "Pomeriggio 14-22", "Notte 22-6", "Giornata 8:00-19:00",
                                        "Giorno Libero"};
  // The bound is inclusive: after the NSHIFT shifts comes one more description, the free day's.
  for (int i = 0; i <= NSHIFT; ++i) std::strcpy(s.desc[i], desc[i]);
  return s;
}

// Rows go through Cells here, and one already converted passes unchanged. Staffing figures are not
// given: a test that needs them sets them on the Month returned, before it calls CheckMonth.
Month MonthOf(int month, int year, const std::vector<std::string>& rows) {
  std::vector<std::string> cells;
  for (const std::string& r : rows) cells.push_back(Cells(r));
  return support::MakeMonth(
      {.month = month, .year = year, .cells = cells, .names = {"Mario Rossi"}, .shifts = HourShifts()});
}

// July 2026 with its last days as given (the string ends on the 31st).
Month July(const std::string& tail) {
  // Blanks fill the days before the tail, so "L    " puts an L on Monday 27 and "L   C" adds a C
  // on the 31st. An empty tail gives a July that is known and blank, which is not the same as no
  // July. The tail may have at most 31 characters, since the subtraction is unsigned.
  return MonthOf(7, 2026, {std::string(31 - tail.size(), ' ') + tail});
}

// The day's cells replaced from day d on.
std::string With(std::string row, int d, const std::string& cells) {
  // Day d is index d - 1. As many cells go out as come in, so later days keep their place as long
  // as the new cells end within the row. The row is a copy, which lets calls nest:
  // With(With(CLEAN, 8, "A"), 7, "L") changes two days and leaves CLEAN alone.
  row.replace(d - 1, cells.size(), cells);
  return row;
}

// Equality over both fields lets EXPECT_EQ compare whole lists, so a missing finding, an extra one
// or another order fails a case.
struct Found {
  Rule rule;
  int day;
  bool operator==(const Found&) const = default;
};

// Short and Over belong to a day and its figures, not to a worker. They are left out because a
// shift worked where the figure is 0 counts as over, which would clutter months built without
// figures. The order of the findings is kept.
std::vector<Found> RuleFindingsOf(const RotaCheck& k) {
  std::vector<Found> v;
  for (const Finding& f : k.findings)
    if (f.rule != Rule::Short && f.rule != Rule::Over) v.push_back({f.rule, f.day});
  return v;
}

std::string Names(const std::vector<Found>& v) {
  std::string s;
  for (const Found& f : v) s += std::string(RuleName(f.rule)) + "@" + std::to_string(f.day) + " ";
  return s;
}

// The book goes through a real file and its reader. ASSERT_TRUE cannot be used in a function that
// returns a value, so after a failed read the failure is noted and the test goes on with an empty
// book.
AbsenceBook Book(const std::string& bytes) {
  Scrivi(ABSENCE_FILE, bytes);
  Result<AbsenceBook> b = AbsenceBook::Read(ABSENCE_FILE);
  EXPECT_TRUE(b.ok()) << b.why();
  return b.ok() ? *b : AbsenceBook();
}

// Each case compares the full list of rule findings, so it also fails when a second rule fires
// beside the one meant.
TEST_F(CheckRules, EachRuleAtItsEdge) {
  using enum Rule;
  struct Case {
    const char* what;
    std::string august;
    const char* july;  // the previous month's last days; null: no file
    std::vector<Found> want;
  };
  // Six days in a row pass; a longer run is reported once, on its seventh day. A on the 8th and
  // 9th joins the 3rd to the 14th into one run, and LongRun stands on the 9th alone. Six days of
  // July's tail and the 1st make seven, five make six. A Saturday's free day may be the Monday or
  // the Friday of its week, even when that Monday is in July. A worked Saturday that is a holiday
  // is reported as a holiday, not for its free day.
  const Case cases[] = {
      {"a month that breaks none", CLEAN, "", {}},
      {"a Sunday worked", With(CLEAN, 2, "A"), "", {{HolidayWorked, 2}}},
      {"a holiday on a Saturday worked, six days in a row", With(CLEAN, 15, "A"), "", {{HolidayWorked, 15}}},
      {"a Saturday without its free day", With(CLEAN, 8, "A"), "", {{SaturdayWithoutFreeDay, 8}}},
      {"a Saturday with its free day on the Friday", With(With(CLEAN, 8, "A"), 7, "L"), "", {}},
      {"a Saturday with its free day on the Monday", With(With(CLEAN, 8, "A"), 3, "L"), "", {}},
      {"a week that starts in the previous month, no free day", With(CLEAN, 1, "A"), "", {{SaturdayWithoutFreeDay, 1}}},
      {"a week that starts in the previous month, its Monday free", With(CLEAN, 1, "A"), "L    ", {}},
      {"a week that starts in the previous month without its file: its free day may lie there", With(CLEAN, 1, "A"),
       nullptr, {}},
      {"a night into a morning", With(CLEAN, 3, "C"), "", {{ShortRest, 4}}},
      {"an afternoon into a morning: 8 hours", With(CLEAN, 3, "B"), "", {{ShortRest, 4}}},
      {"a shift ending at 19 into a morning: 11 hours", With(CLEAN, 3, "D"), "", {}},
      {"a morning into a night, then a day off", With(CLEAN, 4, "C "), "", {}},
      {"the previous month's night into the 1st", With(CLEAN, 1, "A"), "L   C", {{ShortRest, 1}}},
      {"six days in a row with the previous month's tail", With(CLEAN, 1, "A"), "AAAAA",
       {{SaturdayWithoutFreeDay, 1}}},
      {"seven with the previous month's tail", With(CLEAN, 1, "A"), "AAAAAA", {{SaturdayWithoutFreeDay, 1}, {LongRun, 1}}},
      {"seven inside the month, one finding for the run", With(CLEAN, 8, "AA"), "",
       {{SaturdayWithoutFreeDay, 8}, {HolidayWorked, 9}, {LongRun, 9}}},
      {"a letter that is no shift and no kind", With(CLEAN, 4, "X"), "", {{UnknownLetter, 4}}},
      {"an absence letter without the absences file", With(CLEAN, 4, "F"), "", {{UnknownLetter, 4}}},
  };
  for (const Case& c : cases) {
    const Month m = MonthOf(8, 2026, {c.august});
    const Month before = July(c.july ? c.july : "");
    // July is built in either case but handed over only when the case gives one. A blank July says
    // that those days held no free day; a null pointer says they are not known, and then the
    // Saturday on the 1st is not reported.
    const RotaCheck k = CheckMonth(m, c.july ? &before : nullptr);
    EXPECT_EQ(RuleFindingsOf(k), c.want) << c.what << ": " << Names(RuleFindingsOf(k));
    // Staffing findings are skipped because they carry row -1, while the month's only worker is
    // row 0.
    for (const Finding& f : k.findings) {
      if (f.rule == Short || f.rule == Over) continue;
      EXPECT_EQ(f.row, 0) << c.what;
      EXPECT_LE(FindingText(m, f).size(), std::size_t(CHECK_WIDTH)) << FindingText(m, f);
    }
    // The worker's own counter has to agree with the list, and like the list it leaves staffing
    // findings out.
    EXPECT_EQ(k.worker[0].findings, static_cast<int>(c.want.size())) << c.what;
  }
}

// Saturday 2 January 2027: its Monday to Thursday are December's, its
// Friday a holiday. Without December's file they are not known, so the
// free day may be there; with it, it must be.
TEST_F(CheckRules, AFirstMonthsSaturdayIsNotHeldToAFreeDayInDaysNotKnown) {
  // The 1st is a Friday with the rest mark, the 2nd the Saturday worked, the 3rd a Sunday; the
  // string stops there.
  const Month january = MonthOf(1, 2027, {Cells("_A_")});
  // Only the finding on the 2nd is counted, so whatever else the check reports on these nearly
  // empty months does not matter.
  const auto saturdays = [](const RotaCheck& k) {
    return std::count_if(k.findings.begin(), k.findings.end(),
                         [](const Finding& f) { return f.rule == Rule::SaturdayWithoutFreeDay && f.day == 2; });
  };
  EXPECT_EQ(saturdays(CheckMonth(january)), 0);
  const Month december = MonthOf(12, 2026, {std::string(31, ' ')});
  EXPECT_EQ(saturdays(CheckMonth(january, &december)), 1) << "December gives no free day in that week";
  // 27 blanks put the L on 28 December, the Monday of the week that holds 2 January. That one free
  // day is enough to clear the Saturday.
  const Month free_monday = MonthOf(12, 2026, {std::string(27, ' ') + "L"});
  EXPECT_EQ(saturdays(CheckMonth(january, &free_monday)), 0);
}

TEST_F(CheckRules, WhatTheFindingsSay) {
  // Two long runs are wanted here. Six days of July and the 1st make exactly 7. The X on the 5th
  // is no shift and cuts the week, so the next run goes from the 6th to the 14th: it is reported
  // on the 12th, its seventh day, but the text says 9, its full length. The B on the 3rd leaves 8
  // hours before the A on the 4th.
  const Month m = MonthOf(8, 2026, {With(With(With(CLEAN, 1, "A"), 3, "BAX"), 8, "AA")});
  const Month before = July("AAAAAA");
  const RotaCheck k = CheckMonth(m, &before);
  std::vector<std::string> texts;
  for (const Finding& f : k.findings)
    if (f.row >= 0) texts.push_back(FindingText(m, f));
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Sa  1 Mario Rossi: sabato senza L", "Sa  1 Mario Rossi: 7 giorni di fila",
                       "Ma  4 Mario Rossi: riposo di 8h", "Me  5 Mario Rossi: lettera ignota X",
                       "Sa  8 Mario Rossi: sabato senza L", "Do  9 Mario Rossi: turno A di festa",
                       "Me 12 Mario Rossi: 9 giorni di fila"}));
}

// A description without hours gives no hours and no short rest; hours
// add up per worker and per day.
TEST_F(CheckRules, HoursComeFromTheDescriptions) {
  // Both rows have 21 shifts. In the first they all last 8 hours; the second has one D of 11 hours
  // in place of an A, so 20 * 8 + 11 = 171 hours.
  Month m = MonthOf(8, 2026, {With(CLEAN, 3, "B"), With(CLEAN, 3, "D")});
  RotaCheck k = CheckMonth(m);
  EXPECT_TRUE(k.worker[0].has_hours);
  EXPECT_EQ(k.worker[0].minutes, 21 * 8 * 60);
  EXPECT_EQ(k.worker[1].minutes, 20 * 8 * 60 + 11 * 60);
  // Days count from 0 here: index 2 is Monday the 3rd, with one B and one D, and index 1 the
  // Sunday on which nobody works.
  EXPECT_EQ(k.day_minutes[2], 8 * 60 + 11 * 60);
  EXPECT_EQ(k.day_minutes[1], 0);
  // The finding is the first row's. In the second, D ends at 19 and leaves 11 hours, which the
  // default rest allows.
  EXPECT_EQ(RuleFindingsOf(k), (std::vector<Found>{{Rule::ShortRest, 4}}));

  // With no hours on A and B the gap between them cannot be measured, so the short rest goes, and
  // the first row has no hours left. The second keeps the 11 of its D; its A's add nothing. The
  // check is run again because k holds the counts of the earlier call.
  std::strcpy(m.shifts.desc[1], "Pomeriggio");
  std::strcpy(m.shifts.desc[0], "Mattina");
  k = CheckMonth(m);
  EXPECT_EQ(RuleFindingsOf(k), std::vector<Found>{});
  EXPECT_FALSE(k.worker[0].has_hours) << "a row of shifts without hours has none";
  EXPECT_EQ(k.worker[1].minutes, 11 * 60);
}

TEST_F(CheckRules, KindsRequestsAndAwayOnAShortDay) {
  // An empty end date makes an entry one day long. The book is also what makes F a known letter:
  // without it an F in a cell is reported as unknown.
  const AbsenceBook book = Book(
      "Mario Rossi;04/08/2026;05/08/2026;F\r\n"
      "Mario Rossi;06/08/2026;;R\r\n"
      "Mario Rossi;07/08/2026;;R\r\n"
      "Mario Rossi;09/08/2026;;R\r\n");
  // The cells hold F on the 4th and 5th and R on the 6th; the 7th stays an A against the request.
  // 21 shifts less 3 leave 18 working days.
  Month m = MonthOf(8, 2026, {With(CLEAN, 4, "FFR"), CLEAN});
  // Two workers and a figure of 2 on A: a weekday is short as soon as one of them is not on A.
  m.staffing.weekday[0] = 2;
  const RotaCheck k = CheckMonth(m, nullptr, &book);
  EXPECT_EQ(RuleFindingsOf(k), std::vector<Found>{}) << Names(RuleFindingsOf(k));
  const WorkerCheck& w = k.worker[0];
  EXPECT_EQ(w.absences['F'], 2);
  EXPECT_EQ(w.absences['R'], 1);
  EXPECT_EQ(w.requests_honoured, 1);
  EXPECT_EQ(w.requests_refused, 1) << "the 7th is worked; Sunday the 9th honours nothing";
  EXPECT_EQ(w.working_days, 18);
  // Days 4, 5, 6 are short with Mario away.
  std::vector<std::string> shorts;
  for (const Finding& f : k.findings)
    if (f.rule == Rule::Short) shorts.push_back(FindingText(m, f));
  EXPECT_EQ(shorts, (std::vector<std::string>{"Ma  4 A scoperto: 1 su 2, 1 assente", "Me  5 A scoperto: 1 su 2, 1 assente",
                                              "Gi  6 A scoperto: 1 su 2, 1 assente"}));
  // missing adds up persons and nshort days; they agree here because each short day lacks one
  // person.
  EXPECT_EQ(k.missing[0], 3);
  EXPECT_EQ(k.nshort, 3);
}

// A request is honoured by any day without a shift: its own letter, the
// free day, an absence; only a shift refuses it.
TEST_F(CheckRules, ARequestIsHonouredByADayWithoutAShift) {
  // The request covers the 4th to the 7th and an F overlaps it on the 5th. The cells L, F, R and A
  // on those days give three honoured and one refused, so the absence does not take its day out of
  // the count.
  const AbsenceBook book = Book(
      "Mario Rossi;04/08/2026;07/08/2026;R\r\n"
      "Mario Rossi;05/08/2026;;F\r\n");
  const RotaCheck k = CheckMonth(MonthOf(8, 2026, {With(CLEAN, 4, "LFRA")}), nullptr, &book);
  EXPECT_EQ(k.worker[0].requests_honoured, 3);
  EXPECT_EQ(k.worker[0].requests_refused, 1);
}

TEST_F(CheckRules, ShortAndOverPerDayAndShift) {
  Month m = MonthOf(8, 2026, {With(CLEAN, 4, "B ")});
  // Only A is asked for, once per weekday. The B on the 4th therefore gives two findings, a
  // missing A and a B too many, and the blank on the 5th one more missing A: three findings, two
  // persons missing.
  m.staffing.weekday[0] = 1;
  const RotaCheck k = CheckMonth(m);
  std::vector<std::string> v;
  for (const Finding& f : k.findings) {
    EXPECT_EQ(f.row, -1);
    v.push_back(std::string(RuleName(f.rule)) + " " + std::to_string(f.day) + " " + std::to_string(f.shift));
  }
  EXPECT_EQ(v, (std::vector<std::string>{"short 4 0", "over 4 1", "short 5 0"}));
  EXPECT_EQ(k.missing[0], 2);
  // Staffing findings do not count in RuleFindings, and the blank on the 5th keeps the B of the
  // 4th from causing a short rest.
  EXPECT_EQ(RuleFindings(k), 0);
}

TEST_F(CheckRules, MostAndFewest) {
  // The rows have 21, 19, 19 and 19 A's and 0, 2, 0 and 2 B's. On a tie the row given is the first
  // one and the count of ties includes it, so the fewest A's are 19, at row 1, with 3 ties. The
  // spread is 21 - 19 = 2.
  const Month m = MonthOf(8, 2026, {CLEAN, With(CLEAN, 3, "BB"), With(CLEAN, 3, "  "), With(CLEAN, 3, "BB")});
  const RotaCheck k = CheckMonth(m);
  const Extremes a = ExtremesOf(k, 0), b = ExtremesOf(k, 1);
  EXPECT_EQ((std::vector<int>{a.most, a.most_row, a.most_ties, a.fewest, a.fewest_row, a.fewest_ties}),
            (std::vector<int>{21, 0, 1, 19, 1, 3}));
  EXPECT_EQ((std::vector<int>{b.most, b.most_row, b.most_ties, b.fewest, b.fewest_row, b.fewest_ties}),
            (std::vector<int>{2, 1, 2, 0, 0, 2}));
  EXPECT_EQ(k.spread[0], 2);
}

}  // namespace

namespace {

// 100 workers on one shift with 16-character names and every rule broken:
// every line still fits the viewer, three-digit counts included.
TEST_F(CheckRules, EveryLineFitsTheViewer) {
  // The A's from the 2nd to the 9th join those up to the 14th into a run of 13, reported on its
  // seventh day, the 8th. C followed by A breaks the rest, and X is an unknown letter.
  std::vector<std::string> rows(MAXLAV, With(With(CLEAN, 2, "AAAAAAAA"), 20, "CAX"));
  Month m = MonthOf(8, 2026, rows);
  // Fourteen characters and two digits make 16 for rows 0 to 99; the size given to snprintf keeps
  // the name inside its field.
  for (int r = 0; r < MAXLAV; ++r) std::snprintf(m.row[r].nom, sizeof m.row[r].nom, "Nome di sedici%02d", r);
  // Four shifts at 50 each make the 200 persons a weekday asks for, twice what the squad has.
  for (int s = 0; s < NSHIFT; ++s) m.staffing.weekday[s] = m.staffing.saturday[s] = MAXFIG;
  // Five kinds and a request are declared, more than the table has letter columns for: its heading
  // names F, M and P, but not Q and S.
  const AbsenceBook book = Book("F;Ferie\r\nM;Malattia\r\nP;Permesso\r\nQ;Quarta\r\nS;Quinta\r\nR;Riposo;richiesta\r\n");
  const RotaCheck k = CheckMonth(m, nullptr, &book);
  const std::vector<std::string> lines = CheckLines(m, k);
  for (const std::string& l : lines) EXPECT_LE(l.size(), std::size_t(CHECK_WIDTH)) << l;
  // A line must match whole, blanks included, so these checks fix the column widths too.
  auto has = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) != lines.end(); };
  // All 100 are on A, over its 50, and B, C and D have nobody, so the day is marked both short and
  // over.
  EXPECT_TRUE(has("Lu  3  100/50   0/50   0/50   0/50 s+e"));
  EXPECT_TRUE(has("Servono 200 persone al giorno feriale:"));
  EXPECT_TRUE(has("  la squadra ne ha 100"));
  EXPECT_TRUE(has("Nome                Ore Fe  F  M  P Al No"));
  EXPECT_TRUE(has("Sa  8 Nome di sedici99: sabato senza L"));
  EXPECT_TRUE(has("Sa  8 Nome di sedici99: 13 giorni di fila"));
}

}  // namespace

namespace {

// A finding of a worker's with its value (0 in a case: not compared).
struct Counted {
  Rule rule;
  int day;
  int value = 0;
  // value is left out so that a case need not give it; the test compares it apart where it is not
  // 0. A case can therefore not ask for a value of 0.
  bool operator==(const Counted& o) const { return rule == o.rule && day == o.day; }
};

// Chosen by row, not by rule as in RuleFindingsOf: a staffing finding has row -1.
std::vector<Counted> Of(const RotaCheck& k) {
  std::vector<Counted> v;
  for (const Finding& f : k.findings)
    if (f.row >= 0) v.push_back({f.rule, f.day, f.value});
  return v;
}

std::string Said(const std::vector<Counted>& v) {
  std::string s;
  for (const Counted& f : v) s += std::string(RuleName(f.rule)) + "@" + std::to_string(f.day) + " ";
  return s;
}

TEST_F(CheckRules, EachTeamRuleAtItsEdge) {
  using enum Rule;
  struct Case {
    const char* what;
    const char* rules;  // Regole.txt
    std::string august;
    const char* july;   // the previous month's last days; null: no file
    const char* book;   // Assenze.txt, or null
    std::vector<Counted> want;
  };
  // CLEAN has 21 shifts, all A, or 168 hours. Runs and breaks count into July: "LAAAA" and an A on
  // the 1st make a run of five, reported on its fifth day when four are the most. A short break
  // stands on the day work starts again, with its length as value: the 8th and 9th free give 2 on
  // the 10th. The lone shift on the 31st is not reported as a short run, since its end is not in
  // the month.
  const Case cases[] = {
      {"every rule set, none broken",
       "riposo;11\ndi fila;5\nmin di fila;5\nliberi di fila;2\nsabato;L\nfesta;25/12;Natale\n"
       "Mario Rossi;turni=A;giorni=21;ore=168;A=21;B=0;mai=sa,do;fine settimana=0\n"
       "Mario Rossi;di fila=5;min di fila=5;liberi di fila=2\n",
       CLEAN, nullptr, nullptr, {}},
      {"a part-time worker one day over", "Mario Rossi;giorni=20", CLEAN, nullptr, nullptr, {{DaysOver, 31, 21}}},
      {"one day under", "Mario Rossi;giorni=22-25", CLEAN, nullptr, nullptr, {{DaysUnder, 31, 21}}},
      {"hours at exactly the most", "Mario Rossi;ore=168", CLEAN, nullptr, nullptr, {}},
      {"hours one shift over", "Mario Rossi;ore=160", CLEAN, nullptr, nullptr, {{HoursOver, 31}}},
      {"hours under", "Mario Rossi;ore=170-200", CLEAN, nullptr, nullptr, {{HoursUnder, 31}}},
      {"a shift one over", "Mario Rossi;A=20", CLEAN, nullptr, nullptr, {{ShiftOver, 31}}},
      {"a shift never done under its fewest", "Mario Rossi;B=1-5", CLEAN, nullptr, nullptr, {{ShiftUnder, 31}}},
      {"a shift not allowed", "Mario Rossi;turni=AB", With(CLEAN, 7, "C"), nullptr, nullptr, {{ShiftNotAllowed, 7}}},
      {"a weekday never worked", "Mario Rossi;mai=sa", With(With(CLEAN, 7, "L"), 8, "A"), nullptr, nullptr,
       {{WeekdayNever, 8}}},
      {"weekends: one at the most", "Mario Rossi;fine settimana=1", With(With(CLEAN, 7, "L"), 8, "A"), nullptr, nullptr, {}},
      {"weekends: one over", "Mario Rossi;fine settimana=1", With(With(With(CLEAN, 7, "L"), 8, "A"), 21, "LA"), nullptr,
       nullptr, {{WeekendsOver, 22}}},
      {"rest of 11 hours under a rest of 12", "riposo;12", With(CLEAN, 3, "D"), nullptr, nullptr, {{ShortRest, 4}}},
      {"rest of 11 hours under the default", "", With(CLEAN, 3, "D"), nullptr, nullptr, {}},
      {"the previous month's last shift into the 1st", "riposo;12", With(CLEAN, 1, "A"), "L   D", nullptr,
       {{ShortRest, 1}}},
      {"a run of five with the previous month's tail, four at the most", "Mario Rossi;di fila=4", With(CLEAN, 1, "A"),
       "LAAAA", nullptr, {{LongRun, 1, 5}, {LongRun, 7}, {LongRun, 14}, {LongRun, 21}, {LongRun, 28}}},
      {"the team's runs of five at the most", "di fila;5", With(CLEAN, 1, "A"), "LAAAA", nullptr, {}},
      {"a run of one between free days", "min di fila;3", With(CLEAN, 13, " "), nullptr, nullptr, {{ShortRun, 14, 1}}},
      {"a run that starts in the previous month", "min di fila;4\nsabato;no", With(CLEAN, 1, "A"), "  AA", nullptr,
       {{ShortRun, 1, 3}}},
      {"a run next to an absence is held to no fewest", "min di fila;3", With(CLEAN, 13, "F"), nullptr,
       "Mario Rossi;13/08/2026;;F\n", {}},
      {"one free day between two runs", "Mario Rossi;liberi di fila=2", With(CLEAN, 4, " "), nullptr, nullptr,
       {{ShortBreak, 5, 1}}},
      {"a break that starts in the previous month", "liberi di fila;3\nsabato;no", With(CLEAN, 1, "A"), "A ",
       nullptr, {{ShortBreak, 1, 1}, {ShortBreak, 3, 1}, {ShortBreak, 10, 2}, {ShortBreak, 17, 2}, {ShortBreak, 24, 2},
                 {ShortBreak, 31, 2}}},
      {"an extra holiday every year", "festa;04/08;Patrono", CLEAN, nullptr, nullptr, {{HolidayWorked, 4}}},
      {"an extra holiday of this year", "festa;04/08/2026;Patrono", CLEAN, nullptr, nullptr, {{HolidayWorked, 4}}},
      {"an extra holiday of another year", "festa;04/08/2027;Patrono", CLEAN, nullptr, nullptr, {}},
      {"a Sunday worked without figures", "", With(CLEAN, 2, "A"), nullptr, nullptr, {{HolidayWorked, 2}}},
      {"a Sunday worked where the figures ask for it", "domenica;A=1", With(CLEAN, 2, "A"), nullptr, nullptr, {}},
      {"a Sunday worked on a shift the figures do not ask for", "domenica;B=1", With(CLEAN, 2, "A"), nullptr, nullptr,
       {{HolidayWorked, 2}}},
      {"a shift on a day of an absence", "", CLEAN, nullptr, "Mario Rossi;05/08/2026;;F\n", {{AbsentWorked, 5}}},
      {"a Saturday without its free day, the rule off", "sabato;no", With(CLEAN, 8, "A"), nullptr, nullptr, {}},
  };
  for (const Case& c : cases) {
    const Month m = MonthOf(8, 2026, {c.august});
    const Month before = July(c.july ? c.july : "");
    const AbsenceBook book = c.book ? AbsencesFile(c.book) : AbsenceBook();
    const TeamRules rules = TeamRules::FromText(c.rules);
    // Limits are worked out for one month, because a holiday written with a year counts in that
    // year alone, while one without a year comes back every year.
    const MonthLimits limits = rules.LimitsFor(m);
    // A rule line that is not understood could leave a limit out and let a case that wants no
    // findings pass, so the rules must give no notices.
    EXPECT_TRUE(rules.View(m.shifts, m.row, m.workers).notices.empty()) << c.what;
    const RotaCheck k = CheckMonth(m, c.july ? &before : nullptr, &book, &limits);
    const std::vector<Counted> got = Of(k);
    EXPECT_EQ(got, c.want) << c.what << ": " << Said(got);
    // EXPECT_EQ does not stop the test, so the lists may differ in length here; the shorter one
    // bounds the loop.
    for (std::size_t i = 0; i < std::min(got.size(), c.want.size()); ++i) {
      if (c.want[i].value) {
        EXPECT_EQ(got[i].value, c.want[i].value) << c.what << ": " << Said({got[i]});
      }
    }
    for (const Finding& f : k.findings) EXPECT_LE(FindingText(m, f).size(), std::size_t(CHECK_WIDTH)) << FindingText(m, f);
  }
}

// With figures for Sundays and holidays those days are staffed: short and
// over as any other, and listed day by day.
TEST_F(CheckRules, SundayFiguresMakeStaffedDays) {
  // Both work on Sunday 2 and neither on the 9th. With A=1 and C=1 that gives an A too many and a
  // C missing on the 2nd, and both missing on the 9th. The weekdays between meet their figure of
  // 2, so the list up to the 9th holds Sundays only.
  Month m = MonthOf(8, 2026, {With(CLEAN, 2, "A"), With(CLEAN, 2, "A")});
  m.staffing.weekday[0] = 2;
  const MonthLimits limits = TeamRules::FromText("domenica;A=1;C=1\n").LimitsFor(m);
  const RotaCheck k = CheckMonth(m, nullptr, nullptr, &limits);
  std::vector<std::string> days;
  for (const Finding& f : k.findings)
    if (f.day <= 9) days.push_back(FindingText(m, f));
  EXPECT_EQ(days, (std::vector<std::string>{"Do  2 A in eccesso: 2 su 1", "Do  2 C scoperto: 0 su 1",
                                            "Do  9 A scoperto: 0 su 1", "Do  9 C scoperto: 0 su 1"}))
      << "Saturdays keep their own figures (0), Sundays take the file's";
  // ASSERT stops the test on null, before the next line reads through the pointer.
  ASSERT_NE(CheckOfDay(k, 2), nullptr);
  EXPECT_TRUE(CheckOfDay(k, 2)->holiday);
  // The Sunday still counts as a holiday worked, even though the figures ask for an A that day.
  EXPECT_EQ(k.worker[0].holidays_worked, 1);
}

TEST_F(CheckRules, WhatTheNewFindingsSay) {
  // A passed maximum stands on the day that passes it but gives the month's total: the 11th A
  // falls on the 19th and the text says 20, the 20th working day is the 28th and the text says 21.
  // Hours that fall short stand on the last day: 21 shifts of 8 hours are 168 of 200. The blank on
  // the 13th leaves the 14th alone before the holiday, a run of 1.
  const Month m = MonthOf(8, 2026, {With(With(With(CLEAN, 5, "C"), 13, " "), 22, "A")});
  const AbsenceBook book = AbsencesFile("Mario Rossi;06/08/2026;;F\n");
  const MonthLimits limits = TeamRules::FromText(
                                 "min di fila;2\nMario Rossi;turni=AB;giorni=19;ore=200-250;mai=sa;fine settimana=0;A=10\n")
                                 .LimitsFor(m);
  const RotaCheck k = CheckMonth(m, nullptr, &book, &limits);
  std::vector<std::string> texts;
  for (const Finding& f : k.findings)
    if (f.row >= 0) texts.push_back(FindingText(m, f));
  // Where a line would be too long the name loses a letter, not the message, hence "Mario Ross" on
  // the 14th and in the weekends line. The C of the 5th ends at 6 on the 6th, just when the A
  // begins, which gives 0h.
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Me  5 Mario Rossi: turno C non previsto", "Gi  6 Mario Rossi: riposo di 0h",
                       "Gi  6 Mario Rossi: turno A in assenza F", "Ve 14 Mario Ross: 1 giorno di fila, min 2",
                       "Me 19 Mario Rossi: 20 turni A, max 10", "Sa 22 Mario Rossi: sabato senza L",
                       "Sa 22 Mario Rossi: mai di sabato", "Sa 22 Mario Ross: 1 fine settimana, max 0",
                       "Ve 28 Mario Rossi: 21 giorni, max 19", "Lu 31 Mario Rossi: 168,0 ore, min 200"}));
}

}  // namespace

namespace {

// Each row finds and says its breaks under a name of its own.
TEST(RuleTable, EveryRowIsWhole) {
  std::vector<std::string> names;
  for (const RuleRow& row : RuleRows()) {
    EXPECT_NE(row.find, nullptr) << row.name;
    EXPECT_NE(row.say, nullptr) << row.name;
    // Comparing addresses, not contents, shows that looking up the rule leads back to this very
    // row; a second row for the same rule would fail here.
    EXPECT_EQ(&RowOf(row.rule), &row);
    // The name is looked for among the earlier rows before it is added, or it would find itself.
    EXPECT_EQ(std::count(names.begin(), names.end(), row.name), 0) << row.name;
    names.push_back(row.name);
  }
  // As the lookup above rules out two rows for one rule, the right count means that no rule is
  // left without a row.
  EXPECT_EQ(names.size(), std::size_t(NRULES));
}

}  // namespace
