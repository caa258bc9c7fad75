#include "rota/app/month_table.h"

#include "GOBJ/cursor.h"
#include "KEYMOUSE/Mouse.h"
#include "platform/graphics.h"
#include "rota/app/grid.h"
#include "rota/app/screen.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"

namespace {

constexpr TStyle CELL_TEXT = {0, 0, 1, 0, 1, 1};

// 1 when at the previous poll the left button was down over a cell.
int PP = 0;

date Day(int j) { return DayShown(j + 1); }

int MonthLength() { return lunmes(Day(0)); }

void DrawCell(int i, int j, int col) {
  const char s[2] = {L[ini + i].tur[j], '\0'};
  const int x = DayX(j), y = RowY(i);
  DFT(x, y, x + DAY_W - 1, y + ROW_H - 1, fst, BLACK, LIGHTCYAN, CYAN, DARKGRAY, s, CELL_TEXT, col, BLACK);
}

}  // namespace

int ColorDay(date da) {
  switch (KindOfDay(da)) {
    case DayKind::Holiday: return RED;
    case DayKind::Saturday: return YELLOW;
    case DayKind::Weekday: break;
  }
  return WHITE;
}

void DisTab() {
  HiddenCursor hide;
  const int n = MonthLength();
  int col[MAXGIO];
  for (int j = 0; j < n; ++j) col[j] = ColorDay(Day(j));
  for (int i = 0; i < NV; ++i)
    for (int j = 0; j < n; ++j) DrawCell(i, j, col[j]);
}

Casella SceltaCas() {
  Mouse m;
  m.SM();
  // The gaps between rows belong to no cell.
  const int dx = m.Xm - GRID_X, dy = m.Ym - GRID_Y;
  const bool over = dx >= 0 && dx < DAY_W * MonthLength() && dy >= 0 && dy / ROW_STEP < NV && dy % ROW_STEP < ROW_H;
  if (over && !m.PSin && PP == 1) {
    PP = 0;
    return {dy / ROW_STEP, dx / DAY_W};
  }
  PP = over && m.PSin ? 1 : 0;
  return {-1, -1};
}

void CheckEdit() {
  if (!SVI) return;
  const Casella c = SceltaCas();
  if (c.riga < 0) return;
  const date d = Day(c.colonna);
  char& cell = L[ini + c.riga].tur[c.colonna];
  cell = static_cast<char>(ShiftsShown().Successor(static_cast<unsigned char>(cell), KindOfDay(d)));
  {
    HiddenCursor hide;
    DrawCell(c.riga, c.colonna, ColorDay(d));
  }
  SAL = 0;
}
