/*
 * Keeps a panel's rectangle, style and colours, which Show passes to DFin2 for drawing.
 */
#include "GOBJ/Finestra.h"

#include "GOBJ/cursor.h"
#include "platform/graphics.h"

void Finestra::Set(int a1, int b1, int a2, int b2, FStyle fs, int c0, int c1, int c2, int c3) {
  // Assigns the FStyle base alone, replacing every style field at once.
  static_cast<FStyle&>(*this) = fs;
  x1 = a1;
  y1 = b1;
  x2 = a2;
  y2 = b2;
  SetColor(c0, c1, c2, c3);
}

void Finestra::Show() {
  HiddenCursor hide;
  DFin2(x1, y1, x2, y2, bor, omb, prf, colf[0], colf[1], colf[2], colf[3]);
}

void Finestra::SetShow(int a1, int b1, int a2, int b2, FStyle fs, int c0, int c1, int c2, int c3) {
  Set(a1, b1, a2, b2, fs, c0, c1, c2, c3);
  Show();
}

void Finestra::SetColor(int c0, int c1, int c2, int c3) {
  colf[0] = static_cast<unsigned char>(c0);
  colf[1] = static_cast<unsigned char>(c1);
  colf[2] = static_cast<unsigned char>(c2);
  colf[3] = static_cast<unsigned char>(c3);
}

void Finestra::Del(int col) {
  HiddenCursor hide;
  // Only the screen changes; the stored settings stay, so Show can draw the panel again.
  setfillstyle(SOLID_FILL, col);
  bar(x1, y1, x2, y2);
}
