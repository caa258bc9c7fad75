// The mouse loop over a group of image buttons, step for step the one of
// the text buttons (SceltaT): the press follows the left button over the
// group, a release over the pressed button is a click, and with modo
// non-zero a held button repeats, first after 0.5 s and then every 0.03 s.
// Gives the index that fired or -1, never waits.
#pragma once

#include "GOBJ/PulGraf.h"

int SceltaG(int num, PulGraf* pg, int modo);
