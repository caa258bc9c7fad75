/*
 * Draws a label over a panel, both coloured by the state p. Set turns the justification into an
 * anchor point and fills the Text and Finestra parts; Show paints the panel first, since it would
 * otherwise cover the label.
 */
#include "GOBJ/PulText.h"

#include <cstring>

#include "GOBJ/cursor.h"

void PulText::Set(int a1, int b1, int a2, int b2, FStyle fs, const char* str, TStyle ts, Palette colp) {
  const unsigned char* k = colp.col;
  std::memcpy(colf1, k, 4);
  std::memcpy(colt1, k + 4, 2);
  std::memcpy(colf2, k + 8, 4);
  std::memcpy(colt2, k + 12, 2);
  int x, y;
  Anchor(a1, b1, a2, b2, ts.jh, ts.jv, x, y);
  Text::Set(x, y, str, ts, colt1[0], colt1[1]);
  Finestra::Set(a1, b1, a2, b2, fs, colf1[0], colf1[1], colf1[2], colf1[3]);
  p = 0;
}

void PulText::Show() {
  int sp = (prf - 1) * p;
  // A prf of 0 would give a negative shift, moving the label up and left.
  if (sp < 0) sp = 0;
  const unsigned char* f = p == 0 ? colf1 : colf2;
  const unsigned char* t = p == 0 ? colt1 : colt2;
  Finestra::SetColor(f[0], f[1], f[2], f[3]);
  Text::SetColor(t[0], t[1]);
  HiddenCursor hide;
  Finestra::Show();
  LabelCut cut(x1, y1, x2, y2, bor, omb, prf);
  xt += sp;
  yt += sp;
  Text::Show();
  // The shift is undone after drawing, or the label would drift further at each redraw.
  xt -= sp;
  yt -= sp;
}

void PulText::SetShow(int a1, int b1, int a2, int b2, FStyle fs, const char* str, TStyle ts, Palette colp) {
  Set(a1, b1, a2, b2, fs, str, ts, colp);
  Show();
}

void PulText::Aggiorna(int q) {
  if (q == p) return;
  int old = p;
  p = static_cast<unsigned char>(q);
  if (old == 0 || q == 0) Show();
}

void PulText::AggStr(const char* str) {
  if (StoreLabel(str)) Show();
}

void PulText::Del(int col) { Finestra::Del(col); }
