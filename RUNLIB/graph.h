// Entering and leaving graphics mode.
#pragma once

// VGA 640x480 with 16 colours and the built-in driver and font. On failure
// prints "\nGraphics error: ...\n" on the console and ends with code 1.
void StartGraph();
// Hides the cursor, leaves graphics mode and ends with code 0. Saves
// nothing and asks nothing: callers ask first.
[[noreturn]] void Exit();
// Asks whether to quit; ends through Exit on yes, returns on no.
void Uscita();
