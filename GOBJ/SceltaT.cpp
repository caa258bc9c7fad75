/*
 * Runs the text buttons through SelectionStep, which SceltaG uses too.
 */
#include "GOBJ/SceltaT.h"

#include "GOBJ/selection_step.h"

int SceltaT(int num, PulText* pt, int modo) { return SelectionStep(num, pt, modo); }
