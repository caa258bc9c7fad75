#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "rota/core/continuation.h"
#include "rota/core/month_file.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"
#include "support.h"

namespace {

using Continuation = RotaTest;

std::vector<int> Ordine(const int* v) { return std::vector<int>(v, v + NT); }

// Work tables as a development starts them: blank cells, the orders
// 0..NT-1.
WorkTables Pronto() {
  WorkTables w;
  std::memset(w.tt, VUOTO, sizeof w.tt);
  for (int i = 0; i < MAXLAV; ++i) w.tl[i] = w.ts[i] = i;
  return w;
}

// The continuation of the month shown from the folder's previous month
// into w; false when no file could be used.
bool Continued(WorkTables& w) {
  const PreviousMonth previous = ReadPreviousMonth(MesCor, AnnCor);
  if (!previous.month) return false;
  Continue(*previous.month, MonthShown(), nullptr, w);
  return true;
}

// The December 1997 file as DOS tools write it: DIC1997.ORS, CR LF,
// code page 437 names, a Ctrl-Z at the end. Weekday cells work only on 24
// December (rows 6-8), 29 (9, 0, 1), 30 (2-4) and 31 (5-7), Saturday cells
// only on the 27th (3, 4).
TEST_F(Continuation, December1997WithMoreAndFewerWorkers) {
  struct Case {
    int nt;
    std::vector<int> tl, ts;
  };
  const Case cases[] = {
      {10, {8, 9, 0, 1, 2, 3, 4, 5, 6, 7}, {9, 8, 7, 6, 5, 2, 1, 0, 3, 4}},
      {12, {10, 11, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7}, {10, 11, 9, 8, 7, 6, 5, 2, 1, 0, 3, 4}},
      {8, {0, 1, 2, 3, 4, 5, 6, 7}, {7, 6, 5, 2, 1, 0, 3, 4}},
  };
  Fixture("DIC1997.ORS", "DIC1997.ORS");
  for (const Case& c : cases) {
    Prepara(c.nt, {7, 5, 3, 0}, {2, 2, 2, 0}, 1, 1998);
    WorkTables w = Pronto();
    ASSERT_TRUE(Continued(w));
    EXPECT_EQ(Ordine(w.tl), c.tl) << c.nt;
    EXPECT_EQ(Ordine(w.ts), c.ts) << c.nt;
    // Every row of the file is in the work table, also those beyond NT.
    EXPECT_EQ(w.tt[9][28], 'A') << c.nt;
    EXPECT_EQ(w.tt[8][23], 'C') << c.nt;
    EXPECT_EQ(w.tt[0][6], RIPOSO) << c.nt;
  }
}

TEST_F(Continuation, January1998StartsAfterTheLastWorkers) {
  Fixture("DIC1997.ORS", "DIC1997.ORS");
  Prepara(10, {2, 2, 1, 0}, {2, 2, 2, 0}, 1, 1998);
  Sviluppa(0);
  // Saturday 3: rows 9, 8, 7, 6, 5, 2 in that order. Row 9 already holds a
  // free day on 30 December, so the next free day tried is the 31st.
  EXPECT_EQ(Giorno(3), "  C  CBBAA");
  EXPECT_EQ(TT[8][30], 'L');
  EXPECT_EQ(TT[8][29], ' ');
  // Friday 2: from row 8 on, each worker moving on from his last shift;
  // row 7 has his free day.
  EXPECT_EQ(Giorno(2), "BCA    LAB");
}

// Only the file of two months back: it fills the same columns, its
// weekdays counted from its own first day.
TEST_F(Continuation, FallsBackToTheMonthBeforeThePrevious) {
  Fixture("DIC1997.ORS", "DIC1997.ORS");
  Prepara(10, {7, 5, 3, 0}, {2, 2, 2, 0}, 2, 1998);
  WorkTables w = Pronto();
  ASSERT_TRUE(Continued(w));
  EXPECT_EQ(Ordine(w.tl), (std::vector<int>{8, 9, 0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(Ordine(w.ts), (std::vector<int>{9, 8, 7, 6, 5, 2, 1, 0, 3, 4}));
  EXPECT_EQ(w.tt[5][30], 'A');
}

TEST_F(Continuation, PreviousMonthWinsOverTheOneBefore) {
  Fixture("DIC1997.ORS", "DIC1997.ORS");
  Prepara(10, {7, 5, 3, 0}, {2, 2, 2, 0}, 1, 1998);
  Sviluppa(0);
  ASSERT_EQ(ScriviFile("Gen1998.ORS"), 1);
  std::vector<std::string> january;
  for (int w = 0; w < NT; ++w) january.emplace_back(L[w].tur);
  MesCor = 2;
  WorkTables w = Pronto();
  ASSERT_TRUE(Continued(w));
  for (int r = 0; r < NT; ++r) EXPECT_EQ(std::string(w.tt[r], 31), january[r]) << r;
}

TEST_F(Continuation, NoFileChangesNothing) {
  Prepara(10, {7, 5, 3, 0}, {2, 2, 2, 0}, 1, 1998);
  const PreviousMonth previous = ReadPreviousMonth(1, 1998);
  EXPECT_FALSE(previous.month);
  EXPECT_EQ(previous.damaged.name, "");
}

// The cells and orders of the month shown developed in normal mode.
std::string Developed() {
  Sviluppa(0);
  std::string s;
  for (int r = 0; r < NT; ++r) s += std::string(L[r].tur) + ' ' + std::to_string(TL[r]) + ' ' + std::to_string(TS[r]) + '\n';
  return s;
}

std::string Righe(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "WORKER          AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\r\n";
  return s;
}

TEST_F(Continuation, BadPreviousFileIsTreatedAsAbsent) {
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"no workers", "12 1997\r\n0 1 1 1 0 1 1 1 0\r\n" + Righe(1) + "\x1a"},
      {"negative workers", "12 1997\r\n-3 1 1 1 0 1 1 1 0\r\n" + Righe(3)},
      {"101 workers", "12 1997\r\n101 1 1 1 0 1 1 1 0\r\n" + Righe(101)},
      {"fewer lines than declared", "12 1997\r\n10 1 1 1 0 1 1 1 0\r\n" + Righe(9) + "\x1a"},
      {"text for a figure", "12 1997\r\n10 1 x 1 0 1 1 1 0\r\n" + Righe(10)},
      {"text for the count", "12 1997\r\nten 1 1 1 0 1 1 1 0\r\n" + Righe(10)},
      {"figures cut short", "12 1997\r\n10 1 1\r\n"},
      {"only line 1", "12 1997\r\n"},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    Scrivi("DIC1997.ORS", c.bytes);
    Prepara(10, {7, 5, 3, 0}, {2, 2, 2, 0}, 1, 1998);
    const PreviousMonth previous = ReadPreviousMonth(1, 1998);
    EXPECT_FALSE(previous.month) << c.what;
    EXPECT_EQ(previous.damaged.name, "Dic1997.ORS") << c.what;
    const std::string with_file = Developed();
    ASSERT_EQ(std::remove("DIC1997.ORS"), 0);
    EXPECT_EQ(with_file, Developed()) << c.what;
  }
}

// The shift a worker gets on 2 (weekday) or 3 (Saturday) January 1998 from
// his December history, one shift a place so nobody is pushed aside.
TEST_F(Continuation, ChoiceFollowsTheHistory) {
  struct Case {
    const char* what;
    int cond;
    std::array<int, 4> feriali, sabato;
    std::vector<std::string> dicembre;  // cells of 20 to 31 December, one worker each
    int giorno;
    std::string atteso;
  };
  // 20: Sat, 22-24 and 29-31: Mon-Wed, 27: Sat.
  const Case cases[] = {
      {"four shifts: the one not among the last three, else the next",
       0, {1, 1, 1, 1}, {0, 0, 0, 0}, {"         CBA", "          BD", "           A", "          AB"}, 2, "DABC"},
      {"three shifts: two letters at most, inactive D dropped",
       0, {1, 1, 2, 0}, {0, 0, 0, 0}, {"         CBA", "          BD", "           A", "           C"}, 2, "CCBA"},
      {"two shifts: the other one; an inactive letter gives the first",
       0, {2, 2, 0, 0}, {0, 0, 0, 0}, {"           A", "           B", "          BA", "           C"}, 2, "BABA"},
      {"conditional: D first, then the rule over A to C",
       1, {1, 1, 1, 1}, {0, 0, 0, 0}, {"         CBA", "          BD", "           A", "          AB"}, 2, "DCBA"},
      {"Saturdays: earlier Saturdays only, D not looked for",
       0, {0, 0, 0, 0}, {2, 0, 1, 1}, {"            ", "C      D    ", "       A    ", "            "}, 3, "ADCA"},
  };
  for (const Case& c : cases) {
    std::string file = "12 1997\r\n4 0 0 0 0 0 0 0 0\r\n";
    for (const std::string& d : c.dicembre) file += "X                " + std::string(19, ' ') + d + "\r\n";
    Scrivi("DIC1997.ORS", file);
    Prepara(4, c.feriali, c.sabato, 1, 1998);
    Sviluppa(c.cond);
    EXPECT_EQ(Giorno(c.giorno), c.atteso) << c.what;
  }
}

// The row cursor of each day starts before the last row taken on the day
// after it: with rows 2 and 4 working on the 31st (3 free) and 1 and 3 on
// the 30th, row 3 comes before row 1.
TEST_F(Continuation, RowCursorFollowsTheLastRowTaken) {
  std::string file = "12 1997\r\n5 0 0 0 0 0 0 0 0\r\n";
  for (const char* d : {"  ", "A ", " A", "AL", " A"}) file += "X" + std::string(16 + 29, ' ') + d + "\r\n";
  Scrivi("DIC1997.ORS", file);
  Prepara(5, {1, 0, 0, 0}, {0, 0, 0, 0}, 1, 1998);
  WorkTables w = Pronto();
  ASSERT_TRUE(Continued(w));
  EXPECT_EQ(Ordine(w.tl), (std::vector<int>{0, 1, 3, 4, 2}));
  // No Saturday worked: every row goes in front, then the list turns to end
  // with the last row of the last weekday.
  EXPECT_EQ(Ordine(w.ts), (std::vector<int>{1, 0, 4, 3, 2}));
}

// Conditional mode with balanced figures: the weekday rotation follows the
// Saturday one, also when it comes from the previous month.
TEST_F(Continuation, BalancedConditionalWeekdaysFollowSaturdays) {
  Fixture("DIC1997.ORS", "DIC1997.ORS");
  Prepara(10, {3, 2, 2, 1}, {2, 2, 1, 5}, 1, 1998);
  Sviluppa(1);
  EXPECT_EQ(Ordine(TL), (std::vector<int>{9, 8, 7, 6, 5, 2, 1, 0, 3, 4}));
  Sviluppa(0);
  EXPECT_EQ(Ordine(TL), (std::vector<int>{8, 9, 0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
