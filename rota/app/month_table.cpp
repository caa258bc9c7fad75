/*
 * Draws the month grid and turns clicks on it into shift changes. DisTab paints the visible rows
 * and RedrawCell a single cell, both through DrawCell; RedrawCell does not refresh the absences
 * first, so it shows them as last refreshed. CheckEdit takes a finished click from SceltaCas,
 * changes the shift and redraws its cell.
 */
#include "rota/app/month_table.h"

#include "GOBJ/cursor.h"
#include "KEYMOUSE/Mouse.h"
#include "platform/graphics.h"
#include "rota/app/absence_cells.h"
#include "rota/app/app_state.h"
#include "rota/app/grid.h"
#include "rota/app/history.h"
#include "rota/app/screen.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"

namespace {

constexpr TStyle CELL_TEXT = {0, 0, 1, 0, 1, 1};

int (&PP)[2] = app.grid.pp;

date Day(int j) { return DayShown(j + 1); }

int MonthLength() { return lunmes(Day(0)); }

// row counts from the top of the whole list, so marks stay with their workers when it scrolls.
bool Covered(int row, int j) {
  for (const MarkedCell& c : app.grid.covered)
    if (c.row == row && c.day == j + 1) return true;
  return false;
}

void DrawCell(int i, int j, int col) {
  const int row = ini + i;
  // An undeveloped month shows the absences the development will honour.
  const char s[2] = {SVI ? L[row].tur[j] : AbsenceShown(row, j), '\0'};
  const CellLook look = LookOf(s[0], col, AwayAtWork(row, j), Covered(row, j));
  const int x = DayX(j), y = RowY(i);
  DFT(x, y, x + DAY_W - 1, y + ROW_H - 1, fst, BLACK, LIGHTCYAN, look.face, DARKGRAY, s, CELL_TEXT, look.letter,
      BLACK);
}

}  // namespace

CellLook LookOf(char c, int col, bool away_at_work, bool covered) {
  if (away_at_work) return {AWAY_AT_WORK_FACE, WHITE};
  // Comes before the covered test, which keeps this colour; a holiday's red turns white there.
  if (AbsenceLetter(c)) col = ABSENCE_COLOUR;
  if (covered) return {COVERED_FACE, col == YELLOW || col == ABSENCE_COLOUR ? col : WHITE};
  return {CELL_FACE, col};
}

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
  RefreshAbsencesShown();
  for (int i = 0; i < NV; ++i)
    for (int j = 0; j < n; ++j) DrawCell(i, j, col[j]);
}

Casella SceltaCas(int button) {
  Mouse m;
  m.SM();
  // The gaps between rows belong to no cell.
  const int dx = m.Xm - GRID_X, dy = m.Ym - GRID_Y;
  // The signs are tested before dividing: dy = -3 would give row 0, since division truncates
  // toward zero.
  const bool over = dx >= 0 && dx < DAY_W * MonthLength() && dy >= 0 && dy / ROW_STEP < NV && dy % ROW_STEP < ROW_H;
  const unsigned char down = button == 0 ? m.PSin : m.PDes;
  // A click counts on release, and the cell is the one under the mouse then, not where the press
  // began.
  if (over && !down && PP[button] == 1) {
    PP[button] = 0;
    return {dy / ROW_STEP, dx / DAY_W};
  }
  PP[button] = over && down ? 1 : 0;
  return {-1, -1};
}

void RedrawCell(int i, int j) {
  HiddenCursor hide;
  DrawCell(i, j, ColorDay(Day(j)));
}

void CheckEdit() {
  if (!SVI) return;
  const Casella c = SceltaCas();
  if (c.riga < 0) return;
  // Opened after the miss test, so idle passes record nothing, and before the cell is written.
  RecordStep("Cella");
  const date d = Day(c.colonna);
  char& cell = L[ini + c.riga].tur[c.colonna];
  // The cast keeps letters above 127 from arriving negative where char is signed.
  cell = static_cast<char>(ShiftsShown().Successor(static_cast<unsigned char>(cell), KindOfDay(d)));
  RefreshAbsencesShown();  // the cell's mark follows what it now holds
  {
    HiddenCursor hide;
    DrawCell(c.riga, c.colonna, ColorDay(d));
  }
  SAL = 0;
}
