// A bevelled frame panel that remembers its rectangle, style and colours.
#pragma once

#include "GOBJ/styles.h"

class Finestra : public FStyle {
 public:
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // outer rectangle, shadow included
  unsigned char colf[4] = {};           // border, light edge, face, dark edge

  void Set(int x1, int y1, int x2, int y2, FStyle fs, int c0, int c1, int c2, int c3);
  void Show();
  void SetShow(int x1, int y1, int x2, int y2, FStyle fs, int c0, int c1, int c2, int c3);
  void SetColor(int c0, int c1, int c2, int c3);
  // Fills the whole rectangle, shadow included.
  void Del(int col);
};
