#include "GOBJ/SceltaG.h"

int SceltaG(int num, PulGraf* pg, int modo) { return SelectionStep(num, pg, modo); }
