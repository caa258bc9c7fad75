/*
 * Tests the counts and the text of the month's check on the program's shared state, mostly with
 * May 2024. Prepara sets the workers, the figures and the month; the cells then come from DelTab
 * and Sviluppa or are written by hand with Righe. CheckRota reads the month as it stands at the
 * call and returns the counts, which CheckLines turns into text. Changes to cells or letters
 * therefore have to come before CheckRota, and a result taken earlier can serve for comparison.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "rota/core/check.h"
#include "rota/core/check_text.h"
#include "rota/core/generation.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"
#include "support.h"

namespace {

using Check = RotaTest;

const char R = RIPOSO;

// The check of the month shown, and its text.
RotaCheck CheckRota() { return CheckMonth(MonthShown()); }
// The counts come from k but the month is read again here, so nothing may change between CheckRota
// and this call.
std::vector<std::string> CheckLines(const RotaCheck& k) { return CheckLines(MonthShown(), k); }
int ShiftOf(char c) { return ShiftsShown().ShiftOf(c); }

// Row r's cells from rows[r] (day 1 first), blanks after them; developed.
void Righe(const std::vector<std::string>& rows) {
  // Blanking the whole row first removes what stood after the end of the new cells. The copy has
  // no bound of its own, so a row may have at most MAXGIO cells.
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::memset(L[r].tur, VUOTO, MAXGIO);
    std::memcpy(L[r].tur, rows[r].data(), rows[r].size());
  }
  // An undeveloped month gets no checked days, so cells written by hand need this mark too.
  SVI = 1;
}

std::vector<int> Days(const int* v, int n) { return std::vector<int>(v, v + n); }

// Null means that the day is not checked, as with a Sunday or a holiday in these months. The
// result points into k, so k must outlive it: the return of CheckRota may not be passed in
// directly and the pointer kept.
const DayCheck* Day(const RotaCheck& k, int day) {
  for (int i = 0; i < k.ndays; ++i)
    if (k.day[i].day == day) return &k.day[i];
  return nullptr;
}

// A developed month meets its figures every weekday and Saturday, and every
// worker's counts add up to the cells of the row.
TEST_F(Check, ADevelopedMonthHasNoShortOrOverDay) {
  for (int cond : {0, 1}) {
    // A weekday asks for 7 + 5 + 3 + 1 = 16 persons and a Saturday for 2 + 2 + 2 + 1 = 7.
    Prepara(30, {7, 5, 3, 1}, {2, 2, 2, 1}, 5, 2024);
    DelTab();
    Sviluppa(cond);
    const RotaCheck k = CheckRota();
    ASSERT_TRUE(k.developed);
    EXPECT_EQ(k.days, 31);
    EXPECT_EQ(k.workers, 30);
    EXPECT_EQ(k.nshort, 0) << "mode " << cond;
    EXPECT_EQ(k.nover, 0) << "mode " << cond;
    // May 2024: 1 May and four Sundays are not checked.
    EXPECT_EQ(k.ndays, 26);
    EXPECT_EQ(Day(k, 1), nullptr);
    EXPECT_EQ(Day(k, 5), nullptr);
    ASSERT_NE(Day(k, 4), nullptr);
    EXPECT_TRUE(Day(k, 4)->saturday);
    EXPECT_EQ(std::vector<int>(Day(k, 4)->needed, Day(k, 4)->needed + 4), (std::vector<int>{2, 2, 2, 1}));
    EXPECT_EQ(std::vector<int>(Day(k, 6)->needed, Day(k, 6)->needed + 4), (std::vector<int>{7, 5, 3, 1}));
    int total = 0;
    for (int r = 0; r < 30; ++r) {
      const WorkerCheck& w = k.worker[r];
      EXPECT_EQ(w.shifts[0] + w.shifts[1] + w.shifts[2] + w.shifts[3], w.working_days) << r;
      EXPECT_LE(w.longest_run, 6) << r;  // Sundays end every run
      total += w.working_days;
    }
    // May 2024 has 22 weekdays without the 1st, and 4 Saturdays. With no day short or over, the
    // workers' totals must come to 352 + 28 = 380.
    EXPECT_EQ(total, 22 * 16 + 4 * 7);
  }
}

// One corrected cell moves exactly that day and that worker.
TEST_F(Check, AHandCorrectedCellMovesThatDayAndThatWorker) {
  // A 0 in short_day or over_day means that no such day is wanted.
  struct Case {
    const char* what;
    int day;
    char to;  // the new cell, as a current letter or a blank
    int short_day, over_day;
  };
  // The figures are met exactly before the change, so one cell is enough to tip a day. D has a
  // figure of 0: moving someone to it leaves one shift short and D over on the same day.
  const Case cases[] = {
      {"a shift taken away on a weekday", 7, ' ', 7, 0},
      {"a Saturday shift becomes a free day", 11, 'L', 11, 0},
      {"a worker added on a weekday", 8, 'A', 0, 8},
      {"a shift moved to another", 9, 'D', 9, 9},
  };
  for (const Case& c : cases) {
    Prepara(20, {6, 4, 3, 0}, {2, 2, 2, 0}, 5, 2024);
    DelTab();
    Sviluppa(0);
    const RotaCheck before = CheckRota();
    ASSERT_EQ(before.nshort + before.nover, 0);
    // The first worker whose cell makes the change: working, or blank when adding.
    int r = 0;
    // True just for the case that goes over without going short. The loop then passes over those
    // who work that day and stops at one who does not; in the other cases it does the reverse.
    const bool adding = Lavorativo(c.to) && c.over_day && !c.short_day;
    while (r < NT && Lavorativo(L[r].tur[c.day - 1]) == adding) ++r;
    ASSERT_LT(r, NT) << c.what;
    const char old = L[r].tur[c.day - 1];
    L[r].tur[c.day - 1] = c.to;
    const RotaCheck k = CheckRota();
    EXPECT_EQ(Days(k.short_days, k.nshort), c.short_day ? std::vector<int>{c.short_day} : std::vector<int>{})
        << c.what;
    EXPECT_EQ(Days(k.over_days, k.nover), c.over_day ? std::vector<int>{c.over_day} : std::vector<int>{}) << c.what;
    for (int s = 0; s < NSHIFT; ++s) {
      // One for the shift gained, minus one for the shift lost, 0 for the rest: a change from A to
      // D gives -1 on A and +1 on D. A blank or an L is no shift and adds nothing.
      const int moved = (ShiftOf(c.to) == s) - (ShiftOf(old) == s);
      EXPECT_EQ(k.worker[r].shifts[s], before.worker[r].shifts[s] + moved) << c.what << " shift " << s;
      EXPECT_EQ(Day(k, c.day)->staffed[s], Day(before, c.day)->staffed[s] + moved) << c.what;
    }
    EXPECT_EQ(k.worker[r].working_days, before.worker[r].working_days + Lavorativo(c.to) - Lavorativo(old));
    EXPECT_EQ(k.worker[r].free_days, before.worker[r].free_days + (c.to == 'L') - (old == 'L')) << c.what;
    // Going through the other rows catches a change that is booked to the wrong worker.
    for (int o = 0; o < NT; ++o) {
      if (o == r) continue;
      EXPECT_EQ(k.worker[o].working_days, before.worker[o].working_days) << c.what;
    }
  }
}

// Counts of single rows in May 2024: 1 May a Wednesday holiday, Saturdays
// 4, 11, 18, 25, Sundays 5, 12, 19, 26.
TEST_F(Check, WorkerCountsAndRuns) {
  struct Case {
    const char* what;
    std::string cells;
    int shifts[4], free_days, saturdays, working_days, longest_run;
  };
  // A string and not the char itself, because adding a char to a literal such as "AAB" would move
  // a pointer instead of joining text.
  const std::string r(1, R);
  // The rest mark takes day 1, so the letters start on Thursday the 2nd and the third falls on
  // Saturday the 4th. In the second case the L, the rest mark and the blank leave runs of 1, 1, 2
  // and 2. In the third the shifts go on through Sunday the 5th, from the 2nd to the 11th, which
  // makes 10.
  const Case cases[] = {
      {"a Sunday ends a run", r + "AAB" + r + "BCCDDA" + r, {3, 2, 2, 2}, 0, 2, 9, 6},
      {"a free day and a blank end runs", r + "ALA" + r + "BB BA", {3, 3, 0, 0}, 1, 1, 6, 2},
      {"a worked Sunday carries the run on", r + "AAAA" + "BBBBBB" + r, {4, 6, 0, 0}, 0, 2, 10, 10},
      {"letters of no current shift are no working days", r + "XX" + r, {0, 0, 0, 0}, 0, 0, 0, 0},
      {"an empty row", "", {0, 0, 0, 0}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Prepara(1, {1, 0, 0, 0}, {1, 0, 0, 0}, 5, 2024);
    Righe({c.cells});
    const WorkerCheck w = CheckRota().worker[0];
    EXPECT_EQ(std::vector<int>(w.shifts, w.shifts + 4), std::vector<int>(c.shifts, c.shifts + 4)) << c.what;
    EXPECT_EQ(w.free_days, c.free_days) << c.what;
    EXPECT_EQ(w.saturdays, c.saturdays) << c.what;
    EXPECT_EQ(w.working_days, c.working_days) << c.what;
    EXPECT_EQ(w.longest_run, c.longest_run) << c.what;
  }
}

TEST_F(Check, CountsFollowTheCurrentLetters) {
  Prepara(2, {1, 1, 0, 0}, {0, 0, 0, 0}, 5, 2024);
  // M and P are now the first two shifts and F the free day, so the A in the second row matches
  // nothing.
  turA = 'M', turB = 'P', turL = 'F';
  Righe({std::string(1, R) + "MMF", std::string(1, R) + "PPA"});
  const RotaCheck k = CheckRota();
  EXPECT_EQ(k.worker[0].shifts[0], 2);
  EXPECT_EQ(k.worker[0].free_days, 1);
  EXPECT_EQ(k.worker[1].shifts[1], 2);
  EXPECT_EQ(k.worker[1].shifts[0], 0);  // an old 'A' is no shift now
  // Saturday 4 asks for nobody; Monday 6 for one on M and one on P.
  ASSERT_NE(Day(k, 4), nullptr);
  EXPECT_EQ(Day(k, 4)->staffed[0] + Day(k, 4)->staffed[1], 0);
  // The 2nd and 3rd have one M and one P each, and Saturday's figures are 0, so the first short
  // day is Monday the 6th.
  EXPECT_EQ(Days(k.short_days, k.nshort).front(), 6);
}

TEST_F(Check, SpreadsAcrossWorkers) {
  Prepara(3, {1, 1, 0, 0}, {1, 0, 0, 0}, 5, 2024);
  const std::string r(1, R);
  Righe({r + "AAB" + r + "A", r + "BB " + r + "B", r + "AA " + r + "A"});
  const RotaCheck k = CheckRota();
  EXPECT_EQ(k.spread[0], 3);  // 3, 0, 3
  EXPECT_EQ(k.spread[1], 3);  // 1, 3, 0
  EXPECT_EQ(k.spread[2], 0);
  EXPECT_EQ(k.saturday_spread, 1);  // 1, 0, 0
}

TEST_F(Check, AnUndevelopedMonthSaysSo) {
  // DelTab without Sviluppa leaves the month undeveloped. Nobody works, yet no day may be called
  // short: the check lists no days, though it still counts the 29 of a leap year's February.
  Prepara(30, {7, 5, 3, 0}, {2, 2, 2, 0}, 2, 2024);
  DelTab();
  const RotaCheck k = CheckRota();
  EXPECT_FALSE(k.developed);
  EXPECT_EQ(k.days, 29);
  EXPECT_EQ(k.ndays, 0);
  EXPECT_EQ(k.nshort, 0);
  EXPECT_EQ(CheckLines(k), (std::vector<std::string>{"Verifica: Febbraio 2024", "", "Il mese non \x8A sviluppato:",
                                                     "non c'\x8A nulla da verificare."}));
}

// The text: every line fits the viewer, a short day is marked on its line
// and listed, the columns are the shifts in use.
TEST_F(Check, TheTextFitsTheViewerAndMarksTheShortDay) {
  Prepara(100, {7, 5, 3, 0}, {2, 2, 2, 0}, 5, 2024);
  std::strcpy(L[0].nom, "Nome di sedici c");
  DelTab();
  Sviluppa(0);
  // A developed weekday has seven A's, so the search on the 7th ends without a bound. Blanking the
  // cell it finds leaves 6 of 7.
  int r = 0;
  while (L[r].tur[6] != 'A') ++r;
  L[r].tur[6] = ' ';
  const RotaCheck k = CheckRota();
  const std::vector<std::string> lines = CheckLines(k);
  for (const std::string& l : lines) EXPECT_LE(l.size(), std::size_t(CHECK_WIDTH)) << l;
  const WorkerCheck& w = k.worker[0];
  char first[64];
  // Development decides what the row holds, so the wanted line is built from the counts and the
  // test is of the layout: a 16-character name, a blank and seven columns of 3, 38 characters in
  // all. D has no column, as its figure is 0.
  std::snprintf(first, sizeof first, "Nome di sedici c %3d%3d%3d%3d%3d%3d%3d", w.shifts[0], w.shifts[1], w.shifts[2],
                w.free_days, w.saturdays, w.working_days, w.longest_run);
  auto has = [&](const std::string& s) {
    for (const std::string& l : lines)
      if (l == s) return true;
    return false;
  };
  EXPECT_TRUE(has("Verifica: Maggio 2024"));
  EXPECT_TRUE(has("Giorni scoperti (1): 7"));
  EXPECT_TRUE(has("Giorni in eccesso: nessuno"));
  EXPECT_TRUE(has("Nome" + std::string(15, ' ') + "A  B  C  L Sa Lv Fi"));
  EXPECT_TRUE(has(first)) << lines[11];
  EXPECT_TRUE(has("Giorno   A     B     C"));
  EXPECT_TRUE(has("Ma  7   6/7   5/5   3/3  scoperto"));
  EXPECT_TRUE(has("Me  8   7/7   5/5   3/3"));
  EXPECT_TRUE(has("Turni mancanti nel mese:"));
  EXPECT_TRUE(has("  A 1  B 0  C 0"));
  EXPECT_TRUE(has("Ma  7 A scoperto: 6 su 7"));
  // The blank after \x97 is needed: a hex escape runs on through hex digits, and an e right behind
  // it would be taken in.
  EXPECT_TRUE(has("Chi ne ha di pi\x97 e chi di meno"));
  // The hours are those of everyone on the day together: 15 persons make 60 on the 8th, and the A
  // missing on the 7th takes 4 away.
  EXPECT_TRUE(has("Ma  7   56,0  Me  8   60,0  Gi  9   60,0"));
  // Two tables of the workers and one of the checked days.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("W9 ", 0) == 0; }), 2);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Ve 31   7/7", 0) == 0; }), 1);
}

// A long list of days carries on to the next lines.
TEST_F(Check, ALongListOfDaysWraps) {
  Prepara(1, {1, 0, 0, 0}, {1, 0, 0, 0}, 5, 2024);
  // An empty row leaves all 26 checked days short, enough for three lines: 6 days, then 10, then
  // the last 10 on lines[5]. That is why the next heading is wanted at index 6.
  Righe({""});
  const std::vector<std::string> lines = CheckLines(CheckRota());
  EXPECT_EQ(lines[1], "1 lavoratore, 31 giorni");
  EXPECT_EQ(lines[3], "Giorni scoperti (26): 2, 3, 4, 6, 7, 8,");
  EXPECT_EQ(lines[4], "  9, 10, 11, 13, 14, 15, 16, 17, 18, 20,");
  EXPECT_EQ(lines[6], "Giorni in eccesso: nessuno");
  for (const std::string& l : lines) EXPECT_LE(l.size(), std::size_t(CHECK_WIDTH)) << l;
}

}  // namespace
