// The month grid of the main window and cell editing.
#pragma once

#include "DATA/date.h"

struct Casella {
  int riga;     // visible row, or -1
  int colonna;  // 0-based day, or -1
};

// How a cell is drawn: its face and its letter's colour. Two marks have a
// face of their own, each with letters readable on it: a shift held on a
// day its worker is away, white on red, and a cell the last Copri changed,
// on blue (its letter white, yellow or the absences' colour).
struct CellLook {
  int face, letter;
};
inline constexpr int CELL_FACE = 3;           // CYAN
inline constexpr int AWAY_AT_WORK_FACE = 4;  // RED
inline constexpr int COVERED_FACE = 1;        // BLUE
// The look of a developed or undeveloped cell of the day's colour col
// (ColorDay) showing c: away at work, covered, or as the day has it.
CellLook LookOf(char c, int col, bool away_at_work, bool covered);

void DisTab();
int ColorDay(date da);  // RED on a Sunday or holiday, YELLOW on a Saturday, WHITE otherwise
// The cell clicked in this call with the left (0) or right (1) button, or
// (-1, -1).
Casella SceltaCas(int button = 0);
void RedrawCell(int i, int j);  // visible row i, day j (from 0)
void CheckEdit();       // applies a click on a cell
