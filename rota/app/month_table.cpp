#include "rota/app/month_table.h"

#include "GOBJ/cursor.h"
#include "KEYMOUSE/Mouse.h"
#include "rota/app/screen.h"
#include "rota/core/state.h"

namespace {

constexpr TStyle CELL_TEXT = {0, 0, 1, 0, 1, 1};

// 1 when at the previous poll the left button was down over a cell.
int PP = 0;

date Day(int j) { return {static_cast<short>(AnnCor), static_cast<unsigned char>(j + 1), MesCor}; }

int MonthLength() { return lunmes(Day(0)); }

void DrawCell(int i, int j, int col) {
  const char s[2] = {L[ini + i].tur[j], '\0'};
  const int x = 131 + 16 * j, y = 95 + 22 * i;
  DFT(x, y, x + 15, y + 19, fst, 0, 11, 3, 8, s, CELL_TEXT, col, 0);
}

// The next value of a cell on a day of that kind; values not in the cycle
// stay as they are.
unsigned char Successor(unsigned char t, date d) {
  if (t == turA) return turB;
  if (t == turB) return turC;
  if (t == turC) return turD;
  const unsigned char rest = static_cast<unsigned char>(RIPOSO), blank = VUOTO;
  if (festivo(d)) {
    if (t == turD) return rest;
    if (t == rest) return blank;
    if (t == blank || t == turL) return turA;
  } else if (gioset(d) == 5) {
    if (t == turD) return blank;
    if (t == blank || t == turL) return turA;
  } else {
    if (t == turD) return turL;
    if (t == turL) return blank;
    if (t == blank) return turA;
  }
  return t;
}

}  // namespace

int ColorDay(date da) {
  if (festivo(da)) return 4;
  if (gioset(da) == 5) return 14;
  return 15;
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
  // The cells tile columns 16 px wide from x 131 and rows 20 px high every
  // 22 px from y 95; the 2-pixel gaps between rows belong to no cell.
  const int dx = m.Xm - 131, dy = m.Ym - 95;
  const bool over = dx >= 0 && dx < 16 * MonthLength() && dy >= 0 && dy / 22 < NV && dy % 22 < 20;
  if (over && !m.PSin && PP == 1) {
    PP = 0;
    return {dy / 22, dx / 16};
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
  cell = static_cast<char>(Successor(static_cast<unsigned char>(cell), d));
  {
    HiddenCursor hide;
    DrawCell(c.riga, c.colonna, ColorDay(d));
  }
  SAL = 0;
}
