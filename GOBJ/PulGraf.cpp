/*
 * Draws a panel in the colours of the current state and then a picture on top. Set stores
 * everything without drawing; Aggiorna and AggIm change the state or the picture and redraw
 * through Show.
 */
#include "GOBJ/PulGraf.h"

#include <cstring>

#include "GOBJ/cursor.h"

void PulGraf::Set(int a1, int b1, int a2, int b2, FStyle fs, int h, int v, int di, Palette colp, Palette ci,
                  Image im) {
  std::memcpy(colf1, colp.col, 4);
  std::memcpy(colf2, colp.col + 8, 4);
  Finestra::Set(a1, b1, a2, b2, fs, colf1[0], colf1[1], colf1[2], colf1[3]);
  jh = static_cast<unsigned char>(h);
  jv = static_cast<unsigned char>(v);
  d = static_cast<unsigned char>(di);
  p = 0;
  coli = ci;
  imp = im;
}

void PulGraf::Show() {
  const unsigned char* f = p == 0 ? colf1 : colf2;
  SetColor(f[0], f[1], f[2], f[3]);
  HiddenCursor hide;
  Finestra::Show();
  // A quarter turn swaps the sides, and the placement below needs the size as drawn.
  const int w = static_cast<int>(d % 2 == 0 ? imp.l : imp.a);
  const int h = static_cast<int>(d % 2 == 0 ? imp.a : imp.l);
  const int x = jh == 0 ? x1 : jh == 1 ? (x1 + x2) / 2 - w / 2 + 1 : x2 - w + 1;
  const int y = jv == 0 ? y1 : jv == 1 ? (y1 + y2) / 2 - h / 2 + 1 : y2 - h + 1;
  // The picture moves down and right with the state: with prf 2 by 0, 2 or 4 pixels, so states 1
  // and 2 look different.
  const int sp = prf * p;
  imp.Show(x + sp, y + sp, d, coli);
}

void PulGraf::SetShow(int a1, int b1, int a2, int b2, FStyle fs, int h, int v, int di, Palette colp, Palette ci,
                      Image im) {
  Set(a1, b1, a2, b2, fs, h, v, di, colp, ci, im);
  Show();
}

void PulGraf::Aggiorna(int q) {
  if (q == p) return;
  p = static_cast<unsigned char>(q);
  Show();
}

void PulGraf::AggIm(Image im) {
  // Copies the record but not the pixels, which must stay allocated while the button can be drawn.
  imp = im;
  Show();
}

void PulGraf::Del(int col) { Finestra::Del(col); }
