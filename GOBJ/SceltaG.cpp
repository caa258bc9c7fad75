/*
 * Runs the image buttons through SelectionStep, which SceltaT uses too.
 */
#include "GOBJ/SceltaG.h"

#include "GOBJ/selection_step.h"

int SceltaG(int num, PulGraf* pg, int modo) { return SelectionStep(num, pg, modo); }
