// The month grid of the main window and cell editing.
#pragma once

#include "DATA/date.h"

struct Casella {
  int riga;     // visible row, or -1
  int colonna;  // 0-based day, or -1
};

void DisTab();
int ColorDay(date da);  // RED on a Sunday or holiday, YELLOW on a Saturday, WHITE otherwise
Casella SceltaCas();    // the cell clicked in this call, or (-1, -1)
void CheckEdit();       // applies a click on a cell
