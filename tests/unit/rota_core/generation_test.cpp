/*
 * Checks how a month's rota is generated, both against fixed results for known months and against
 * rules that must hold for many teams and months. Tests on the table first call Prepara with the
 * team size, the weekday and Saturday figures of the four shifts, the month and the year, then
 * Sviluppa, whose argument is 1 for the conditional mode and 0 for the normal one. Results are
 * read from shared globals, by worker through the rows of L or by day through Giorno. Two further
 * tests pin the order in which OrdineGiorni lists the days.
 */
#include <cstring>
#include <string>
#include <vector>

#include "DATA/date.h"
#include "rota/core/generation.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"
#include "support.h"

namespace {

using Generation = RotaTest;

const std::string R(1, RIPOSO);
std::string Blank(int n) { return std::string(n, ' '); }
// Takes day, month, year, while date is filled as year, day, month. The casts are needed because
// brace initialisation rejects narrowing from int.
date Data(int d, int m, int y) {
  return date{static_cast<short>(y), static_cast<unsigned char>(d), static_cast<unsigned char>(m)};
}

TEST(ProcessingOrder, January1998) {
  int t[MAXSUCC];
  const int n = OrdineGiorni(1, 1998, t);
  ASSERT_GE(n, 11);
  // Entries are days counted from 0. The holidays, 1 and 6 January, lead as 0 and 5; then each
  // week gives its Saturday before its other days: 2, 1, 3 for the 3rd, 2nd and 4th, then 9 ahead
  // of 4, 6, 7, 8 and 10.
  EXPECT_EQ(std::vector<int>(t, t + 11), (std::vector<int>{0, 5, 2, 1, 3, 9, 4, 6, 7, 8, 10}));
}

// Every day of the month once, then at most six days past its end; 37 days
// at most, reached by a 31-day month ending on a Sunday (May 2020).
TEST(ProcessingOrder, CoversEveryDayOnce) {
  for (int y = 1998; y <= 2030; ++y) {
    for (int m = 1; m <= 12; ++m) {
      int t[MAXSUCC];
      const int n = OrdineGiorni(static_cast<unsigned char>(m), y, t);
      const int l = lunmes(Data(1, m, y));
      std::vector<int> seen(l + 6, 0);
      for (int i = 0; i < n; ++i) {
        ASSERT_GE(t[i], 0);
        ASSERT_LT(t[i], l + 6) << m << "/" << y;
        ASSERT_EQ(++seen[t[i]], 1) << m << "/" << y;
      }
      for (int k = 0; k < l; ++k) ASSERT_EQ(seen[k], 1) << k << " " << m << "/" << y;
      ASSERT_LE(n, 37);
      if (y == 2020 && m == 5) {
        EXPECT_EQ(n, 37);
      }
    }
  }
}

TEST_F(Generation, January1998Normal) {
  Prepara(30, {7, 5, 3, 0}, {2, 2, 2, 0}, 1, 1998);
  Sviluppa(0);
  EXPECT_EQ(SVI, 1);
  EXPECT_EQ(SAL, 0);
  EXPECT_EQ(Giorno(1), std::string(30, RIPOSO));
  EXPECT_EQ(Giorno(3), "AABBCC" + Blank(24));
  // Free days of Saturday 3: 29, 30, 31 December for 0, 1, 2; 2 January for
  // 3 (1 January is a holiday); 29 and 30 December for 4 and 5.
  const int lp = 31;
  // Columns count from 0, so lp - 3 = 28 is 29 December.
  EXPECT_EQ(TT[0][lp - 3], 'L');
  EXPECT_EQ(TT[1][lp - 2], 'L');
  EXPECT_EQ(TT[2][lp - 1], 'L');
  EXPECT_EQ(TT[4][lp - 3], 'L');
  EXPECT_EQ(TT[5][lp - 2], 'L');
  // Worker 3 is off, so the seven A cells fall to workers 0-2 and 4-7, followed by five B and
  // three C.
  EXPECT_EQ(Giorno(2), "AAALAAAABBBBBCCC" + Blank(14));
  // The Saturday turn moves on: workers 0-5 served on the 3rd, so 6-11 serve on the 10th.
  EXPECT_EQ(Giorno(10), Blank(6) + "AABBCC" + Blank(18));
}

TEST_F(Generation, March1998WithTooFewWorkers) {
  Prepara(6, {2, 2, 2, 0}, {2, 2, 2, 0}, 3, 1998);
  Sviluppa(0);
  EXPECT_EQ(Giorno(7), "AABBCC");
  for (int w = 0; w < 6; ++w) {
    // Six Saturday workers share five weekdays: 0 to 4 take Monday 2 to Friday 6, and worker 5
    // wraps round to Monday.
    const int free_day = w < 5 ? 2 + w : 2;
    for (int d = 2; d <= 6; ++d) EXPECT_EQ(L[w].tur[d - 1] == 'L', d == free_day) << w << " " << d;
  }
  // Two of six are off, which leaves four people for six places: B and C are filled and A gets
  // nobody.
  EXPECT_EQ(Giorno(2), "LCCBBL");
}

// One worker who takes every Saturday: his free Monday can never be filled.
TEST_F(Generation, WeekdayWithEveryWorkerFreeEnds) {
  Prepara(1, {1, 0, 0, 0}, {1, 0, 0, 0}, 1, 1998);
  // Returning at all is part of the test: Monday 5 wants one A, yet the only worker is off and
  // must stay L.
  Sviluppa(0);
  EXPECT_EQ(Giorno(10), "A");
  EXPECT_EQ(Giorno(5), "L");
  EXPECT_EQ(Giorno(7), "A");
}

TEST_F(Generation, SaturdayHolidayGetsNoPassAndNoFreeDays) {
  Prepara(30, {7, 5, 3, 0}, {2, 2, 2, 0}, 8, 1998);
  Sviluppa(0);
  EXPECT_EQ(Giorno(15), std::string(30, RIPOSO));
  // 15 August 1998 is a Saturday. Nobody works it, so the weekdays before it carry no free days,
  // while those before Saturday 22 do.
  for (int d = 10; d <= 14; ++d) EXPECT_EQ(Giorno(d).find('L'), std::string::npos) << d;
  EXPECT_NE(Giorno(21).find('L'), std::string::npos);
}

TEST_F(Generation, ConditionalBalancedWeeks) {
  Prepara(30, {8, 7, 5, 5}, {8, 7, 5, 5}, 1, 1998);
  Sviluppa(1);
  // These weeks have no holidays. Each of the six days needs 25 people, 150 turns over 30 workers,
  // hence 5 each; D needs 5 a day, 30 in all, hence one each.
  for (int monday : {12, 19, 26}) {
    for (int w = 0; w < 30; ++w) {
      int working = 0, d_count = 0;
      for (int d = monday; d < monday + 6; ++d) {
        const char c = L[w].tur[d - 1];
        working += c != 'L' && c != ' ';
        d_count += c == 'D';
      }
      EXPECT_EQ(working, 5) << "worker " << w << " week of " << monday;
      EXPECT_EQ(d_count, 1) << "worker " << w << " week of " << monday;
    }
  }
}

TEST_F(Generation, OtherLettersGiveTheSameTable) {
  for (int cond : {0, 1}) {
    Prepara(20, {5, 4, 3, 2}, {2, 2, 1, 1}, 5, 2024);
    Sviluppa(cond);
    std::vector<std::string> plain;
    // Copies the text, because the second Sviluppa rewrites the same rows.
    for (int w = 0; w < NT; ++w) plain.emplace_back(L[w].tur);
    turA = 'M', turB = 'P', turC = 'N', turD = 'X', turL = 'F';
    Sviluppa(cond);
    for (int w = 0; w < NT; ++w) {
      std::string expect = plain[w];
      for (char& c : expect) c = c == 'A' ? 'M' : c == 'B' ? 'P' : c == 'C' ? 'N' : c == 'D' ? 'X' : c == 'L' ? 'F' : c;
      EXPECT_EQ(std::string(L[w].tur), expect) << "cond " << cond << " worker " << w;
    }
  }
}

TEST_F(Generation, SingleActiveShift) {
  Prepara(10, {2, 0, 0, 0}, {1, 0, 0, 0}, 4, 2025);
  Sviluppa(0);
  for (int d = 1; d <= 30; ++d) {
    const date dt = Data(d, 4, 2025);
    if (festivo(dt)) continue;
    // gioset counts from Monday as 0, so below 5 means Monday to Friday; a free day on a Saturday
    // fails here.
    for (char c : Giorno(d)) EXPECT_TRUE(c == 'A' || c == ' ' || (c == 'L' && gioset(dt) < 5)) << d;
  }
}

// A team for the sweep below: its size and the staff wanted on each shift, on weekdays and on
// Saturdays. The name only labels failures.
struct Figures {
  const char* name;
  int nt;
  std::array<int, 4> feriali, sabato;
};

const Figures kSets[] = {
    {"defaults", 30, {7, 5, 3, 0}, {2, 2, 2, 0}},
    {"balanced", 30, {8, 7, 5, 5}, {8, 7, 5, 5}},
    {"mixed", 12, {3, 3, 2, 1}, {2, 1, 1, 1}},
    {"full list", 100, {20, 20, 20, 10}, {10, 10, 10, 5}},
    {"too few workers", 6, {2, 2, 2, 0}, {2, 2, 2, 0}},
    {"one worker", 1, {1, 0, 0, 0}, {1, 0, 0, 0}},
    {"no Saturday", 8, {2, 2, 1, 1}, {0, 0, 0, 0}},
};

// Whatever the month, figures and mode: rest marks exactly on Sundays and
// holidays, only the five letters or a blank elsewhere, every Saturday with
// its figures, every weekday with its figures wherever enough workers are
// free to take them and never above them, shift D once a week at most in
// conditional mode, nothing after the month's end, and nothing taken from
// what the table held before.
TEST_F(Generation, InvariantsOverManyMonths) {
  const std::string letters = "ABCDL ";
  for (const Figures& f : kSets) {
    for (int cond : {0, 1}) {
      for (int y = 1998; y <= 2030; ++y) {
        for (int m = 1; m <= 12; ++m) {
          Prepara(f.nt, f.feriali, f.sabato, m, y);
          for (int r = 0; r < MAXLAV; ++r) {
            // Stale contents to expose leaks: Z is no valid cell, and B is a valid one that would
            // upset the counts or show past the month's end. The second Sviluppa then starts from
            // a finished table and must give the same rows.
            std::memset(TT[r], 'Z', TTCOL);
            std::memset(L[r].tur, 'B', MAXGIO);
          }
          Sviluppa(cond);
          std::vector<std::string> first;
          for (int w = 0; w < NT; ++w) first.emplace_back(L[w].tur);
          Sviluppa(cond);
          const std::string where = std::string(f.name) + " cond " + std::to_string(cond) + " " +
                                    std::to_string(m) + "/" + std::to_string(y);
          for (int w = 0; w < NT; ++w) ASSERT_EQ(first[w], L[w].tur) << where;

          const int l = lunmes(Data(1, m, y));
          for (int d = 1; d <= 31; ++d) {
            const std::string col = Giorno(d);
            const std::string at = where + " day " + std::to_string(d);
            if (d > l) {
              ASSERT_EQ(col, Blank(NT)) << at;
              continue;
            }
            const date dt = Data(d, m, y);
            if (festivo(dt)) {
              ASSERT_EQ(col, std::string(NT, RIPOSO)) << at;
              continue;
            }
            int count[4] = {0, 0, 0, 0}, free_days = 0;
            for (char c : col) {
              // Has to come before the counting: c - 'A' stays within 0 to 3 only once other
              // characters are ruled out.
              ASSERT_NE(letters.find(c), std::string::npos) << at;
              if (c == 'L') ++free_days;
              else if (c != ' ') ++count[c - 'A'];
            }
            const bool saturday = gioset(dt) == 5;
            const auto& fig = saturday ? f.sabato : f.feriali;
            const int total = fig[0] + fig[1] + fig[2] + fig[3];
            if (saturday) {
              ASSERT_EQ(free_days, 0) << at;
            }
            // With 6 workers, 6 places and 2 off, 4 < 6, so only the upper limit is checked that
            // day.
            const bool enough = NT - free_days >= total;
            for (int s = 0; s < 4; ++s) {
              ASSERT_LE(count[s], fig[s]) << at;
              if (enough) {
                ASSERT_EQ(count[s], fig[s]) << at << " shift " << s;
              }
            }
          }
          if (cond) {
            for (int w = 0; w < NT; ++w) {
              for (int d = 1; d <= l; ++d) {
                const date dt = Data(d, m, y);
                // A week starts on a Monday or on the 1st and is counted up to Saturday. If the
                // 1st is a Thursday, gioset is 3 and the days are 1 to 3.
                if (gioset(dt) != 0 && d != 1) continue;
                int ds = 0;
                for (int e = d; e <= l && e < d + 6 - gioset(dt); ++e) ds += L[w].tur[e - 1] == 'D';
                ASSERT_LE(ds, 1) << where << " worker " << w << " week of " << d;
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
