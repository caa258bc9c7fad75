// F7 "Ottimizza": the month shown developed by the optimiser (or, when it
// is developed, re-planned from a day the planner picks), in a window with a
// progress bar of the rounds and the best month's value in words. Esc stops
// and keeps the best month found. The month comes back unsaved; F2 shows
// its check. When the team's rules cannot all hold, it says why and
// changes nothing.
#pragma once

void Ottimizza();
