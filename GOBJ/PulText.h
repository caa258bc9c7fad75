// The text button: push button (state 0 released, 1 pressed), selectable
// entry (state 2, drawn pressed but not held) and, through Get, a one-line
// input field edited in place.
#pragma once

#include "GOBJ/Finestra.h"
#include "GOBJ/Text.h"

class PulText : public Text, public Finestra {
 public:
  unsigned char p = 0;          // 0 released, 1 pressed, 2 selected
  long ct = 0;                  // clock count of the last press
  unsigned int ni = 0;          // repeats given since that press; 0xFFFF after a click
  unsigned char colf1[4] = {};  // frame colours released
  unsigned char colf2[4] = {};  // frame colours pressed or selected
  unsigned char colt1[2] = {};  // text colours released
  unsigned char colt2[2] = {};  // text colours pressed or selected

  // Palette entries 0-3 and 4-5: frame and text released; 8-11 and 12-13:
  // frame and text pressed. The label is anchored by the style's
  // justification, 8 px in from the edge or in the middle.
  void Set(int x1, int y1, int x2, int y2, FStyle fs, const char* s, TStyle ts, Palette colp);
  void Show();
  void SetShow(int x1, int y1, int x2, int y2, FStyle fs, const char* s, TStyle ts, Palette colp);
  // Redraws only when the look changes: 1 and 2 both look pressed.
  void Aggiorna(int q);
  void AggStr(const char* s);
  void Del(int col);
  // Line editor on the label: at most nc characters (1..MAXCH, else MAXCH),
  // each keystroke validated by CheckValid in mode. Enter or a left-button
  // release anywhere confirms, Esc restores the label.
  void Get(int mode, int nc);
};

// 1 when str is acceptable input in mode: 0 no control characters,
// 1 letters, 2 digits, 3 letters and digits, 4 a signed integer, 5 a signed
// decimal, 6 a DOS file name; any other mode takes everything.
int CheckValid(const char* str, int mode);
