// The one small box that every message, question and error window uses:
// fixed size and place in the middle of the screen, two centred lines, one
// or two buttons along the bottom.
#pragma once

#include "GOBJ/PulText.h"

namespace dialog_box {

constexpr int X1 = 220, Y1 = 160, X2 = 420, Y2 = 320;  // the window
constexpr int COL = 7;                                 // its body colour

// Draws the two text lines, centred on (320, 210) and (320, 235).
void Lines(const char* lin0, const char* lin1);
// The single button across the box.
void Button(PulText& b, const char* label);
// The left and right buttons.
void Buttons(PulText b[2], const char* left, const char* right);

// Polls keys and the two buttons until an answer comes: 1 for the left
// button, Enter or its hot key; 0 for the right one or its hot key; on_esc
// for Esc.
// The hot keys are the labels' first letters in capitals; within one pass
// the right hot key is tested after the left and the buttons after the
// keys, and the later test wins.
int Answer(PulText b[2], int on_esc = 0);

}  // namespace dialog_box
