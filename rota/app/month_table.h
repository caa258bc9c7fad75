// The month grid of the main window and cell editing.
#pragma once

#include "DATA/date.h"

struct Casella {
  int riga;     // visible row, or -1
  int colonna;  // 0-based day, or -1
};

void DisTab();
int ColorDay(date da);  // 4 Sunday or holiday, 14 Saturday, 15 otherwise
Casella SceltaCas();    // the cell clicked in this call, or (-1, -1)
void CheckEdit();       // applies a click on a cell
