// A signed integer as small seven-segment digits centred in a bevelled
// panel. Updating redraws the segments lit or unlit, so the number changes
// without flicker; the panel is redrawn only when the number of places
// changes. Unlit segments take the face colour colf[2].
#pragma once

#include "GOBJ/Finestra.h"

class Display : public Finestra {
 public:
  unsigned char cifs = 0;  // places (digits and sign) drawn last time
  int num = 0;
  unsigned char cmax = 1;  // decimal places taken from the value, 1..MAXDIG
  unsigned char g = 0;     // neighbouring cells are 2g + 2 pixels apart
  unsigned char coln = 0;  // lit segment colour

  // cmax outside 1..MAXDIG is brought inside.
  void Set(int x1, int y1, int x2, int y2, FStyle fs, int c0, int c1, int c2, int c3, int num, int cmax, int g,
           int coln);
  void Show();
  void SetShow(int x1, int y1, int x2, int y2, FStyle fs, int c0, int c1, int c2, int c3, int num, int cmax, int g,
               int coln);
  void Aggiorna(int num);
  void AggColor(int coln);
  // Draws the empty panel; the value is kept.
  void Clear();
};
