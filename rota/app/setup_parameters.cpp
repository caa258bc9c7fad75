// The parameters page: the worker count and the eight staffing figures,
// each moved one step at a time by its arrow buttons.
#include "GOBJ/Display.h"
#include "GOBJ/SceltaT.h"
#include "GOBJ/cursor.h"
#include "KEYMOUSE/Key.h"
#include "platform/graphics.h"
#include "rota/app/setup_dialog.h"
#include "rota/app/setup_pages.h"

namespace {

constexpr int WEEKDAY = 1, SATURDAY = 5;  // first figure of each kind of day
constexpr int MAXNT = MAXLAV;

// Value v (display v) is moved by arrow buttons 2v (down) and 2v + 1 (up):
// 0 the worker count, 1-4 shifts A-D Monday to Friday, 5-8 on Saturday.
int& Value(Month& team, int v) {
  if (v == 0) return team.workers;
  return v < SATURDAY ? team.staffing.weekday[v - WEEKDAY] : team.staffing.saturday[v - SATURDAY];
}

// After the worker count went down: the figures fitted to the team, and
// the displays of those that moved.
void Fit(Month& team, Display dp[9]) {
  Staffing fitted = team.staffing;
  fitted.FitTo(team.workers);
  auto put = [&](int v, int x) {
    if (Value(team, v) != x) dp[v].Aggiorna(Value(team, v) = x);
  };
  for (int s = 0; s < NSHIFT; ++s) {
    put(WEEKDAY + s, fitted.weekday[s]);
    put(SATURDAY + s, fitted.saturday[s]);
  }
}

void Arrow(Month& team, int b, Display dp[9]) {
  const int v = b / 2;
  const bool up = b % 2 != 0;
  int& x = Value(team, v);
  int& nt = team.workers;
  if (v == 0 && !up) {
    if (nt > 1) --nt;
    Fit(team, dp);
  } else if (v == 0) {
    if (nt < MAXNT) ++nt;
  } else if (!up) {
    if (x > 0) --x;
  } else if (x < MAXFIG && (v < SATURDAY ? team.staffing.WeekdayTotal() : team.staffing.SaturdayTotal()) < nt) {
    ++x;
  }
  dp[v].Aggiorna(x);
}

// The arrow button a key stands for, or -1.
int ArrowKey(int k) {
  if (k == '-') return 0;
  if (k == '+') return 1;
  if (k <= F1 && k >= F8) return 2 + (F1 - k);
  if (k >= '1' && k <= '8') return 10 + (k - '1');
  return -1;
}

void Draw(Month& team, PulText arrows[18], Display dp[9], PulText cmd[4]) {
  {
    HiddenCursor hide;
    SetupPanel(150, 160, 385, 191);
    SetupPanel(150, 205, 385, 320);
    SetupCaption(245, 176, "Totale lavoratori");
    SetupCaption(160, 215, "Lunedi-Venerdi");
    SetupCaption(292, 215, "Sabato");
    static const char* const ROW[4] = {"A", "B", "C", "D"};
    for (int s = 1; s <= 4; ++s) {
      SetupCaption(245, 212 + 23 * s, ROW[s - 1]);
      SetupCaption(355, 212 + 23 * s, ROW[s - 1]);
    }
  }
  // One value's row: down button, display, up button, from x on, at y.
  auto row = [&](int v, int x, int y) {
    arrows[2 * v].SetShow(x, y, x + 17, y + 17, fnorm, "\x11", tnorm, pul);
    dp[v].SetShow(x + 20, y, x + 57, y + 17, fnorm, BLACK, WHITE, DARKGRAY, BLACK, Value(team, v), 3, 0, LIGHTGREEN);
    arrows[2 * v + 1].SetShow(x + 60, y, x + 77, y + 17, fnorm, "\x10", tnorm, pul);
  };
  row(0, 160, 167);
  for (int s = 1; s <= 4; ++s) {
    row(WEEKDAY - 1 + s, 160, 203 + 23 * s);
    row(SATURDAY - 1 + s, 270, 203 + 23 * s);
  }
  ShowCommands(cmd, "Orsel");
}

constexpr int TO_SHIFTS = 3;

}  // namespace

int Options(Month& team) {
  PulText arrows[18], cmd[4];
  Display dp[9];
  Draw(team, arrows, dp, cmd);
  for (;;) {
    const int k = Key();
    if (const int r = KeyResult(k, TO_SHIFTS); r >= 0) return r;
    int b = ArrowKey(k);
    if (b < 0) b = SceltaT(18, arrows, 1);
    if (b >= 0) Arrow(team, b, dp);
    const int r = DoCommand(cmd, CommandKey(k), TO_SHIFTS, team);
    if (r >= 0) return r;
  }
}
