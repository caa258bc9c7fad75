// The development as a value, and the absences and requests it honours.
#include <cstring>
#include <string>
#include <vector>

#include "rota/core/check.h"
#include "rota/core/generation.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"
#include "support.h"
#include "tests/support/month.h"

namespace {

using Development = RotaTest;

Month Team(int workers, std::array<int, 4> weekday, std::array<int, 4> saturday, int month, int year) {
  // Cells of no kind: what the month held before is replaced.
  return support::MakeMonth({.month = month,
                             .year = year,
                             .cells = support::Rows(workers, std::string(MAXGIO, 'Z')),
                             .staffing = support::Figures(weekday, saturday),
                             .developed = false});
}

AbsenceBook Book(const std::string& lines) { return AbsencesFile(lines); }

// The cells of day d, one a row.
std::string Day(const Month& m, int d) {
  std::string s;
  for (int r = 0; r < m.workers; ++r) s += m.row[r].tur[d - 1];
  return s;
}

const std::string R(1, RIPOSO);

// February 2027: the 1st a Monday, Saturdays 6, 13, 20, 27, Sunday 28 its
// last day; no previous month.
TEST_F(Development, TableOfAbsences) {
  const struct {
    const char* what;
    int workers, cond;
    std::array<int, 4> weekday, saturday;
    const char* book;
    std::vector<std::pair<int, std::string>> days;  // day, its cells
  } cases[] = {
      {"a weekday absence is passed over and the rotation goes on", 3, 0, {1, 0, 0, 0}, {0, 0, 0, 0},
       "W1;02/02/2027;;F\n", {{1, "A  "}, {2, " FA"}, {3, "A  "}, {4, " A "}, {5, "  A"}}},
      {"the same in conditional mode", 3, 1, {1, 0, 0, 0}, {0, 0, 0, 0},
       "W1;02/02/2027;;F\n", {{1, "A  "}, {2, " FA"}, {3, "A  "}}},
      {"a Saturday absence: the next one works it and takes Monday off", 3, 0, {1, 0, 0, 0}, {1, 0, 0, 0},
       "W0;06/02/2027;;M\n", {{6, "MA "}, {1, "AL "}}},
      {"an absence on a Sunday leaves the rest mark", 2, 0, {1, 0, 0, 0}, {0, 0, 0, 0},
       "W0;06/02/2027;08/02/2027;F\n", {{6, "F "}, {7, R + R}, {8, "FA"}}},
      {"everyone away: nobody works, the next day is served", 3, 0, {2, 0, 0, 0}, {0, 0, 0, 0},
       "W0;03/02/2027;;F\nW1;03/02/2027;;M\nW2;03/02/2027;;P\n", {{3, "FMP"}, {4, " AA"}}},
      {"everyone away in conditional mode", 3, 1, {1, 1, 0, 0}, {0, 0, 0, 0},
       "W0;03/02/2027;;F\nW1;03/02/2027;;M\nW2;03/02/2027;;P\n", {{3, "FMP"}}},
      {"everyone away on a Saturday", 2, 0, {1, 0, 0, 0}, {1, 0, 0, 0},
       "W0;13/02/2027;;F\nW1;13/02/2027;;F\n", {{13, "FF"}}},
      {"a request honoured while the day keeps its total, the next refused", 3, 0, {2, 0, 0, 0}, {0, 0, 0, 0},
       "W0;01/02/2027;;R\nW1;01/02/2027;;R\n", {{1, "RAA"}}},
      {"a request refused when someone is away", 3, 0, {2, 0, 0, 0}, {0, 0, 0, 0},
       "W2;01/02/2027;;F\nW0;01/02/2027;;R\n", {{1, "AAF"}}},
      {"a Saturday request counts against the Saturday's total", 3, 0, {0, 0, 0, 0}, {2, 0, 0, 0},
       "W1;06/02/2027;;R\nW1;13/02/2027;;R\nW2;13/02/2027;;R\n", {{6, "ARA"}, {13, "ARA"}}},
      {"a weekday request waits for the free days of its week's Saturday", 3, 0, {2, 0, 0, 0}, {1, 0, 0, 0},
       "W1;01/02/2027;;R\n", {{6, "A  "}, {1, "LAA"}}},
      {"the same in conditional mode", 3, 1, {2, 0, 0, 0}, {1, 0, 0, 0},
       "W1;01/02/2027;;R\n", {{6, "A  "}, {1, "LAA"}}},
      {"a request on the Saturday's free day needs nothing more", 3, 0, {2, 0, 0, 0}, {1, 0, 0, 0},
       "W0;01/02/2027;;R\n", {{1, "LAA"}, {2, "AA "}}},
      {"a request on a day away keeps the absence, whichever line comes first", 3, 0, {1, 0, 0, 0}, {0, 0, 0, 0},
       "W0;02/02/2027;;R\nW0;01/02/2027;03/02/2027;F\nW1;02/02/2027;;F\nW1;02/02/2027;;R\n",
       {{1, "FA "}, {2, "FFA"}}},
      {"across the month's end", 3, 0, {1, 0, 0, 0}, {0, 0, 0, 0},
       "W0;26/02/2027;03/03/2027;F\n", {{26, "FA "}, {27, "F  "}, {28, R + R + R}}},
  };
  for (const auto& c : cases) {
    const Month m = Team(c.workers, c.weekday, c.saturday, 2, 2027);
    const AbsenceBook book = Book(c.book);
    const Month d = Develop(m, c.cond, nullptr, &book);
    EXPECT_TRUE(d.developed);
    for (const auto& [day, cells] : c.days) EXPECT_EQ(Day(d, day), cells) << c.what << ", day " << day;
  }
}

// Fifteen of the default team ask for Tuesday 12 January 2027 off: those
// the day can spare get it, in row order, once the week's Saturday has given
// its free days, and no day is short.
TEST_F(Development, RequestsNeverLeaveTheirDayShort) {
  Month m = DefaultTeam();
  m.month = 1;
  m.year = 2027;
  std::string lines;
  for (int r = 1; r <= 15; ++r) lines += "Lavoratore " + std::to_string(r) + ";12/01/2027;;R\n";
  const AbsenceBook book = Book(lines);
  for (int cond = 0; cond <= 1; ++cond) {
    const Month d = Develop(m, cond, nullptr, &book);
    const RotaCheck k = CheckMonth(d, nullptr, &book);
    EXPECT_EQ(k.nshort, 0) << "mode " << cond << ", first short day " << k.short_days[0];
    int honoured = 0, refused = 0, given = 0, last = -1, blank = 0;
    for (int r = 0; r < m.workers; ++r) {
      honoured += k.worker[r].requests_honoured;
      refused += k.worker[r].requests_refused;
      const char c = d.row[r].tur[11];
      blank += c == VUOTO;
      if (c != 'R') continue;
      ++given;
      EXPECT_GT(r, last);
      last = r;
    }
    EXPECT_EQ(honoured + refused, 15);
    EXPECT_GT(given, 0) << "mode " << cond;
    EXPECT_EQ(blank, 0) << "mode " << cond << ": a blank on the day could have been a request";
  }
}

// The columns past February's end stand for 1 to 6 March: an absence
// reaches them, so its days in March are passed over there too; a request
// is decided by its own month.
TEST_F(Development, AbsencesReachThePassesPastTheMonthsEnd) {
  const AbsenceBook book = Book("W0;26/02/2027;03/03/2027;F\nW1;01/03/2027;05/03/2027;R\n");
  WorkTables w;
  Develop(Team(3, {1, 0, 0, 0}, {1, 0, 0, 0}, 2, 2027), 0, nullptr, &book, &w);
  const int lp = 31;
  EXPECT_EQ(std::string(w.tt[0] + lp + 28, 3), "FFF") << "1 to 3 March";
  EXPECT_NE(w.tt[0][lp + 31], 'F') << "4 March";
  EXPECT_EQ(std::string(w.tt[1] + lp + 28, 5).find('R'), std::string::npos) << "1 to 5 March";
}

// Both modes, a few months and teams, someone away every few days: nobody
// away works, and in normal mode every day has its figures while enough are
// there to work it.
TEST_F(Development, NobodyAwayWorksAndDaysStayCovered) {
  for (int month = 1; month <= 12; ++month) {
    std::string lines;
    for (int r = 0; r < 12; ++r)
      for (int d = 1 + r % 5; d <= 28; d += 6) {
        char s[64];
        std::snprintf(s, sizeof s, "W%d;%02d/%02d/2027;;%c\n", r, d, month, "FMPR"[(r + d) % 4]);
        lines += s;
      }
    const AbsenceBook book = Book(lines);
    for (int cond = 0; cond <= 1; ++cond) {
      const Month m = Team(12, {3, 2, 2, 0}, {1, 1, 1, 0}, month, 2027);
      const Month d = Develop(m, cond, nullptr, &book);
      const AbsenceDays away = book.DaysOf(m);
      for (int day = 1; day <= m.Days(); ++day) {
        const DayKind kind = KindOfDay(m.Day(day));
        int present = 0, working = 0, per[NSHIFT] = {};
        for (int r = 0; r < m.workers; ++r) {
          const char c = d.row[r].tur[day - 1];
          const unsigned char a = away.On(r, day);
          if (kind == DayKind::Holiday) {
            EXPECT_EQ(c, RIPOSO);
            continue;
          }
          if (a != 0 && !book.Kind(a)->request) {
            EXPECT_EQ(static_cast<unsigned char>(c), a) << month << "/" << day;
          }
          if (a == 0) {
            EXPECT_FALSE(book.Kind(static_cast<unsigned char>(c))) << month << "/" << day << " row " << r;
          }
          present += c == VUOTO || m.shifts.ShiftOf(c) >= 0;
          const int s = m.shifts.ShiftOf(c);
          working += s >= 0;
          if (s >= 0) ++per[s];
        }
        if (cond != 0 || kind == DayKind::Holiday) continue;
        const int* fig = m.staffing.For(kind);
        if (present < fig[0] + fig[1] + fig[2] + fig[3]) continue;
        for (int s = 0; s < NSHIFT; ++s) EXPECT_EQ(per[s], fig[s]) << month << "/" << day << " shift " << s;
      }
    }
  }
}

// Without absences for its workers (no file, a file of kinds, a file for
// someone else) the month develops as it always did, also with a previous
// month to continue.
TEST_F(Development, WithoutAbsencesNothingChanges) {
  const AbsenceBook none;
  const AbsenceBook kinds = Book("F;Ferie\nR;Riposo;richiesta\n");
  const AbsenceBook other = Book("Nessuno;01/01/2027;31/12/2027;F\n");
  for (int month = 1; month <= 12; ++month) {
    for (int cond = 0; cond <= 1; ++cond) {
      const Month before = Develop(Team(20, {5, 4, 3, 1}, {2, 2, 2, 0}, month == 1 ? 12 : month - 1,
                                        month == 1 ? 2026 : 2027),
                                   cond);
      const Month m = Team(20, {5, 4, 3, 1}, {2, 2, 2, 0}, month, 2027);
      const Month plain = Develop(m, cond, &before);
      for (const AbsenceBook* b : {&none, &kinds, &other}) {
        const Month d = Develop(m, cond, &before, b);
        for (int r = 0; r < m.workers; ++r)
          ASSERT_EQ(std::string(d.row[r].tur, MAXGIO + 1), std::string(plain.row[r].tur, MAXGIO + 1)) << month << " " << r;
      }
    }
  }
}

// January 2027's last weekday is Friday 29: rows 0 and 1 worked it, row 2
// was on holiday. As a shift the holiday's letter ends the day's block at
// row 2, as a kind's letter at row 1, and the rotation goes on after it.
TEST_F(Development, ThePreviousMonthsAbsencesAreNoWork) {
  Month january = Team(4, {0, 0, 0, 0}, {0, 0, 0, 0}, 1, 2027);
  for (int r = 0; r < 4; ++r) std::memset(january.row[r].tur, ' ', MAXGIO);
  january.row[0].tur[28] = january.row[1].tur[28] = 'A';
  january.row[2].tur[28] = 'F';
  const Month february = Team(4, {2, 0, 0, 0}, {0, 0, 0, 0}, 2, 2027);
  EXPECT_EQ(Day(Develop(february, 0, &january), 1), "A  A");
  const AbsenceBook book = Book("F;Ferie\n");
  EXPECT_EQ(Day(Develop(february, 0, &january, &book), 1), "  AA");
}

// The book over a month's rows: a name two rows share applies to both, the
// first line that covers a day wins but an absence wins over a request, and
// the days reach six past the end.
TEST_F(Development, TheBooksDaysOverTheRows) {
  Month m = Team(3, {0, 0, 0, 0}, {0, 0, 0, 0}, 2, 2027);
  std::snprintf(m.row[2].nom, sizeof m.row[2].nom, "W0");
  const AbsenceBook book = Book(
      "W0;27/02/2027;10/03/2027;F\nW0;26/02/2027;28/02/2027;M\nW9;01/02/2027;;F\n"
      "W1;25/02/2027;01/03/2027;R\nW1;26/02/2027;;P\n");
  const AbsenceDays d = book.DaysOf(m);
  std::string row0, row1, row2;
  for (int day = 25; day <= ABSENCE_DAYS; ++day) {
    row0 += d.On(0, day) ? static_cast<char>(d.On(0, day)) : '.';
    row1 += d.On(1, day) ? static_cast<char>(d.On(1, day)) : '.';
    row2 += d.On(2, day) ? static_cast<char>(d.On(2, day)) : '.';
  }
  EXPECT_EQ(row0, ".MFFFFFFFFFFF");
  EXPECT_EQ(row1, "RPRRR........");
  EXPECT_EQ(row2, row0);
  EXPECT_TRUE(d.any);
  EXPECT_FALSE(Book("W9;01/02/2027;;F\nW0;01/03/2026;;F\n").DaysOf(m).any);
}

// A book that cannot stand is not applied.
TEST_F(Development, ABrokenBookIsNotApplied) {
  const AbsenceBook book = Book("W0;01/02/2027;;F\nnot a line\n");
  EXPECT_EQ(Day(Develop(Team(2, {1, 0, 0, 0}, {0, 0, 0, 0}, 2, 2027), 0, nullptr, &book), 1), "A ");
}

// Sviluppa with a book develops the month shown as Develop does.
TEST_F(Development, TheShownMonthWithABook) {
  Prepara(3, {1, 0, 0, 0}, {0, 0, 0, 0}, 2, 2027);
  Sviluppa(0, Book("W1;02/02/2027;;F\n"));
  EXPECT_EQ(Giorno(2), " FA");
  EXPECT_EQ(SVI, 1);
  EXPECT_EQ(SAL, 0);
}

}  // namespace
