/*
 * Holds the flag that picks Italian or English texts.
 */
#include "RUNLIB/lang.h"

unsigned char LAN = 1;
