/*
 * Checks two sets of rules on plain values, with no table generated: which letter follows another
 * in a cell for each kind of day, and how staffing figures shrink when the team is too small for
 * them. Both are driven by tables of cases, and each case starts from a fresh value or leaves the
 * shared one unchanged.
 */
#include <gtest/gtest.h>

#include "rota/core/month.h"

namespace {

// The cell cycle of each kind of day, with letters other than the defaults
// so that nothing hangs on A-D and L.
TEST(MonthRules, TheCellCycleOfEachKindOfDay) {
  Shifts s = DefaultShifts();
  const unsigned char m = 'M', p = 'P', n = 'N', x = 'X', f = 'F';
  const unsigned char letters[] = {m, p, n, x, f};
  std::copy(letters, letters + 5, s.letter);
  const unsigned char rest = static_cast<unsigned char>(RIPOSO), blank = VUOTO;
  const struct {
    DayKind kind;
    unsigned char from, to;
  } cases[] = {
      {DayKind::Weekday, m, p},     {DayKind::Weekday, p, n},     {DayKind::Weekday, n, x},
      {DayKind::Weekday, x, f},     {DayKind::Weekday, f, blank}, {DayKind::Weekday, blank, m},
      {DayKind::Weekday, rest, rest},
      {DayKind::Saturday, x, blank}, {DayKind::Saturday, blank, m}, {DayKind::Saturday, f, m},
      {DayKind::Saturday, rest, rest},
      {DayKind::Holiday, n, x},     {DayKind::Holiday, x, rest},  {DayKind::Holiday, rest, blank},
      {DayKind::Holiday, blank, m}, {DayKind::Holiday, f, m},
      {DayKind::Weekday, 'Z', 'Z'},  // not in the cycle: stays
  };
  for (const auto& c : cases)
    EXPECT_EQ(s.Successor(c.from, c.kind), c.to) << int(c.kind) << " " << c.from;
}

// Two letters alike: the first shift's place wins, as the cycle reads them.
TEST(MonthRules, TheFirstOfTwoLikeLettersLeadsTheCycle) {
  Shifts s = DefaultShifts();
  // The fourth shift now shares the first one's letter. Read as the fourth, A would lead on to the
  // free-day letter; read as the first, it leads to B.
  s.letter[3] = 'A';
  EXPECT_EQ(s.Successor('A', DayKind::Weekday), 'B');
}

// One call takes at most one from each list, from the last shift that is not 0, and only if the
// list's total exceeds the team. For 14 workers, 7+5+3 = 15 loses one C. For 6 workers, 7+5+3+2 =
// 17 drops only to 16, so the result can still exceed the team.
TEST(MonthRules, FiguresFitAShorterTeamOneStepFromTheLastShiftBack) {
  const struct {
    int weekday[NSHIFT], saturday[NSHIFT], workers;
    int want_weekday[NSHIFT], want_saturday[NSHIFT];
  } cases[] = {
      {{7, 5, 3, 0}, {2, 2, 2, 0}, 15, {7, 5, 3, 0}, {2, 2, 2, 0}},  // they fit
      {{7, 5, 3, 0}, {2, 2, 2, 0}, 14, {7, 5, 2, 0}, {2, 2, 2, 0}},
      {{7, 5, 3, 2}, {2, 2, 2, 1}, 6, {7, 5, 3, 1}, {2, 2, 2, 0}},
      {{3, 0, 0, 0}, {0, 0, 0, 0}, 2, {2, 0, 0, 0}, {0, 0, 0, 0}},
      {{1, 1, 0, 0}, {1, 0, 1, 0}, 1, {1, 0, 0, 0}, {1, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    Staffing s;
    std::copy(c.weekday, c.weekday + NSHIFT, s.weekday);
    std::copy(c.saturday, c.saturday + NSHIFT, s.saturday);
    s.FitTo(c.workers);
    Staffing want;
    std::copy(c.want_weekday, c.want_weekday + NSHIFT, want.weekday);
    std::copy(c.want_saturday, c.want_saturday + NSHIFT, want.saturday);
    EXPECT_TRUE(s == want) << c.workers << ": " << s.weekday[0] << s.weekday[1] << s.weekday[2] << s.weekday[3]
                           << " " << s.saturday[0] << s.saturday[1] << s.saturday[2] << s.saturday[3];
  }
}

}  // namespace
