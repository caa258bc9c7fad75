// The month grid of the main window and cell editing.
#pragma once

#include "DATA/date.h"

struct Casella {
  int riga;     // visible row, or -1
  int colonna;  // 0-based day, or -1
};

void DisTab();
int ColorDay(date da);  // RED on a Sunday or holiday, YELLOW on a Saturday, WHITE otherwise
// The cell clicked in this call with the left (0) or right (1) button, or
// (-1, -1).
Casella SceltaCas(int button = 0);
void RedrawCell(int i, int j);  // visible row i, day j (from 0)
void CheckEdit();       // applies a click on a cell
