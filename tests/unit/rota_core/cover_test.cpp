#include "rota/core/cover.h"
#include "rota/core/team_rules.h"

#include <cstring>
#include <string>
#include <vector>

#include "support.h"
#include "tests/support/month.h"

namespace {

using Covering = RotaTest;

// February 2027: the 1st a Monday, Saturdays 6, 13, 20, 27.
Month February(const std::vector<std::string>& cells) {
  return support::MakeMonth({.month = 2, .year = 2027, .cells = cells});
}

AbsenceBook Book(const std::string& lines) { return AbsencesFile(lines); }

std::string Row(const Month& m, int r) { return std::string(m.row[r].tur, 7); }

TEST_F(Covering, TableOfCases) {
  const struct {
    const char* what;
    std::vector<std::string> cells;  // days 1 to 7 of each row
    const char* book;
    std::vector<std::string> want;
    int covered, uncovered;
  } cases[] = {
      {"the blank worker with the fewest working days takes the shift",
       {"AAA    ", "BBB    ", "CC     ", "C      "},
       "W0;03/02/2027;;M\n",
       {"AAM    ", "BBB    ", "CC     ", "C A    "},
       1, 0},
      {"ties go to the lower row",
       {"AAA    ", "   ", "   "},
       "W0;03/02/2027;;M\n",
       {"AAM    ", "  A    ", "       "},
       1, 0},
      {"nobody blank that day: a hole",
       {"AAA    ", "BBB    ", "CCC    "},
       "W0;03/02/2027;;M\n",
       {"AAM    ", "BBB    ", "CCC    "},
       0, 1},
      {"a free day or a blank just takes the letter, a request is not covered",
       {"ALA    ", " BB    ", "CCR    "},
       "W0;02/02/2027;;F\nW1;01/02/2027;;F\nW2;01/02/2027;;R\n",
       {"AFA    ", "FBB    ", "CCR    "},
       0, 0},
      {"someone away that day is no substitute",
       {"AAA    ", "       ", "       "},
       "W0;03/02/2027;;M\nW1;03/02/2027;;F\n",
       {"AAM    ", "  F    ", "  A    "},
       1, 0},
      {"a Saturday substitute gets the first blank weekday of the week free",
       {"A    A ", "BBL  B ", "CCC   ", "AAAA  "},
       "W0;06/02/2027;;M\n",
       {"A    M ", "BBL  B ", "CCCL A ", "AAAA   "},
       1, 0},
      {"Sundays are no working days",
       {"AAAAA  ", "       "},
       "W0;07/02/2027;;M\n",
       {"AAAAA  ", "       "},
       0, 0},
  };
  for (const auto& c : cases) {
    const CoverResult r = Cover(February(c.cells), Book(c.book));
    for (std::size_t w = 0; w < c.want.size(); ++w) EXPECT_EQ(Row(r.month, static_cast<int>(w)), c.want[w]) << c.what << " row " << w;
    EXPECT_EQ(r.covered, c.covered) << c.what;
    EXPECT_EQ(r.uncovered, c.uncovered) << c.what;
  }
}

// Shift C is a night from 22 to 6: who had it the day before cannot take
// the 8 o'clock A, and who has A the next day cannot take it; someone with
// more working days then does.
TEST_F(Covering, ElevenHoursOfRest) {
  auto night = [](std::vector<std::string> cells) {
    Month m = February(cells);
    std::strcpy(m.shifts.desc[2], "Notte 22-6");
    return m;
  };
  const CoverResult after = Cover(night({"AAA    ", " C     ", "BB     "}), Book("W0;03/02/2027;;M\n"));
  EXPECT_EQ(Row(after.month, 1), " C     ");
  EXPECT_EQ(Row(after.month, 2), "BBA    ");
  ASSERT_EQ(after.changes.size(), 1u);
  EXPECT_EQ(CoverChangeText(after.month, after.changes[0]), "03/02/2027 W0: A -> M, W2 takes A");
  EXPECT_EQ(CoverSummary(after), "1 turno coperto, 0 scoperti");

  const CoverResult before = Cover(night({"CCC    ", "  A    ", "B  B   "}), Book("W0;02/02/2027;;M\n"));
  EXPECT_EQ(Row(before.month, 1), "  A    ");
  EXPECT_EQ(Row(before.month, 2), "BC B   ");

  // Without hours in a description the rule does not apply.
  Month plain = night({"AAA    ", " C     ", "BB     "});
  std::strcpy(plain.shifts.desc[2], "Notte");
  EXPECT_EQ(Row(Cover(plain, Book("W0;03/02/2027;;M\n")).month, 1), " CA    ");
}

// Where the substitute the fewest working days would choose breaks a rule,
// the next one who breaks none takes the shift.
TEST_F(Covering, TheSubstituteBreaksNoRule) {
  const struct {
    const char* what;
    const char* rules;  // Regole.txt
    std::vector<std::string> cells;
    const char* january;  // W1's last days of January, or null: no month before
    const char* book;
    int substitute;
  } cases[] = {
      {"a run past the most", "di fila;3", {"AAAAA  ", " BBB   ", "BB B   "}, nullptr, "W0;05/02/2027;;M\n", 2},
      {"the same run within the most", "di fila;4", {"AAAAA  ", " BBB   ", "BB B   "}, nullptr, "W0;05/02/2027;;M\n", 1},
      {"a shift the worker does not do", "W1;turni=BC", {"AAA    ", "       ", "BB     "}, nullptr, "W0;03/02/2027;;M\n", 2},
      {"a weekday the worker never works", "W1;mai=me", {"AAA    ", "       ", "BB     "}, nullptr, "W0;03/02/2027;;M\n", 2},
      {"a day over the worker's most", "W1;giorni=2", {"AAA    ", "BB     ", "BB  B  "}, nullptr, "W0;03/02/2027;;M\n", 2},
      {"a shift over the worker's most of it", "W1;A=0", {"AAA    ", "       ", "BB     "}, nullptr, "W0;03/02/2027;;M\n", 2},
      {"hours over the worker's most", "W1;ore=4", {"AAA    ", "B      ", "BB     "}, nullptr, "W0;03/02/2027;;M\n", 2},
      {"a weekend over the worker's most", "W1;fine settimana=0", {"AAAAAA ", "  L    ", "  L   B"}, nullptr,
       "W0;06/02/2027;;M\n", 2},
      {"a night at the end of the month before", "", {"AAA    ", "       ", " BB    "}, "CCC", "W0;01/02/2027;;M\n", 2},
      {"a day alone under the fewest in a row", "min di fila;2", {"AAA    ", "       ", "BB     "}, nullptr,
       "W0;03/02/2027;;M\n", 2},
      {"a break under the fewest free days", "liberi di fila;2", {"AAAA   ", "BB  B  ", "     BB"}, nullptr,
       "W0;03/02/2027;;M\n", 2},
  };
  for (const auto& c : cases) {
    Month m = February(c.cells);
    std::strcpy(m.shifts.desc[2], "Notte 22-6");
    Month january = February({"", c.january ? std::string(31 - std::strlen(c.january), ' ') + c.january : ""});
    january.month = 1;
    const MonthLimits limits = TeamRules::FromText(c.rules).LimitsFor(m);
    const CoverResult r = Cover(m, Book(c.book), nullptr, c.january ? &january : nullptr, &limits);
    ASSERT_EQ(r.changes.size(), 1u) << c.what;
    EXPECT_EQ(r.changes[0].substitute, c.substitute) << c.what;
  }
}

// A Saturday goes first to someone who gets the week's free day; when only
// someone who cannot is there, they take it and it is said.
TEST_F(Covering, ASaturdayWithItsFreeDay) {
  const char* book = "W0;06/02/2027;;M\nW1;01/02/2027;;M\n";
  const CoverResult r = Cover(February({"AAAAAA ", "MBBBB  ", "CC CC  "}), Book(book));
  EXPECT_EQ(Row(r.month, 1), "MBBBB  ");
  EXPECT_EQ(Row(r.month, 2), "CCLCCA ");
  EXPECT_EQ(r.saturdays_unfree, 0);

  const CoverResult alone = Cover(February({"AAAAAA ", "MBBBB  ", "CCCCCC "}), Book(book));
  EXPECT_EQ(Row(alone.month, 1), "MBBBBA ");
  EXPECT_EQ(alone.saturdays_unfree, 1);
  ASSERT_EQ(alone.changes.size(), 1u) << "W1's Monday holds its letter already";
  EXPECT_EQ(CoverChangeText(alone.month, alone.changes[0]), "06/02/2027 W0: A -> M, W1 takes A, without a free day in its week");
  EXPECT_EQ(CoverSaturdays(alone.month, alone), "1 sabato senza L");

  // A team whose Saturdays earn no free day: the lower row with the fewest days.
  const MonthLimits no = TeamRules::FromText("sabato;no").LimitsFor(February({}));
  EXPECT_EQ(Row(Cover(February({"AAAAAA ", "MBBBB  ", "CC CC  "}), Book(book), nullptr, nullptr, &no).month, 1), "MBBBBA ");
}

// With figures for Sundays, an absence on a Sunday is covered too.
TEST_F(Covering, AStaffedSunday) {
  const Month m = February({"      A", "       "});
  const MonthLimits limits = TeamRules::FromText("domenica;A=1").LimitsFor(m);
  EXPECT_EQ(Row(Cover(m, Book("W0;07/02/2027;;M\n"), nullptr, nullptr, &limits).month, 1), "      A");
  EXPECT_EQ(Row(Cover(m, Book("W0;07/02/2027;;M\n")).month, 1), "       ");
}

// One absence covered, as a new one is offered: the others of the book stay
// as they are, and still keep their workers from standing in.
TEST_F(Covering, OneAbsenceAlone) {
  const AbsenceBook book = Book("W0;03/02/2027;;M\nW1;02/02/2027;;F\nW2;03/02/2027;;F\n");
  const Absence only{"W0", {2027, 3, 2}, {2027, 3, 2}, 'M'};
  const CoverResult r = Cover(February({"AAA    ", "BBB    ", "       ", "       "}), book, &only);
  EXPECT_EQ(Row(r.month, 0), "AAM    ");
  EXPECT_EQ(Row(r.month, 1), "BBB    ");
  EXPECT_EQ(Row(r.month, 2), "       ");
  EXPECT_EQ(Row(r.month, 3), "  A    ");
  EXPECT_EQ(r.changes.size(), 1u);
}

TEST_F(Covering, LinesOfWhatItDid) {
  const CoverResult r = Cover(February({"A    A ", "BBL  B ", "CCC    ", "AAAA   "}),
                              Book("W0;06/02/2027;;M\nW0;02/02/2027;;F\nW3;01/02/2027;;M\n"));
  EXPECT_EQ(CoverLines(r), (std::vector<std::string>{"1 turno coperto, 1 scoperto", "Ma 02 W0 vuoto -> F",
                                                     "Sa 06 W0 A -> W2", "  W2 L Gi 04", "Scoperti:", "Lu 01 W3 A"}));
}

TEST_F(Covering, UndevelopedOrBrokenBookChangesNothing) {
  Month m = February({"AAA    ", "       "});
  m.developed = false;
  EXPECT_TRUE(Cover(m, Book("W0;03/02/2027;;M\n")).changes.empty());
  m.developed = true;
  const CoverResult r = Cover(m, Book("A;Clash\nW0;03/02/2027;;A\n"));
  EXPECT_TRUE(r.changes.empty());
  EXPECT_EQ(Row(r.month, 0), "AAA    ");
}

}  // namespace
