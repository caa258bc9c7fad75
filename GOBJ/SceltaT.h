// One step of the mouse loop over a group of text buttons: the press
// follows the left button over the group, a release over the pressed button
// is a click; with modo non-zero a held button also repeats, first after
// 0.5 s and then every 0.03 s. Gives the index that fired or -1, never waits.
#pragma once

#include "GOBJ/PulText.h"

int SceltaT(int num, PulText* pt, int modo);
