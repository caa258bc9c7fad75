// One step of the mouse loop over a group of buttons, shared by text
// buttons (SceltaT) and image buttons (SceltaG): the press follows the left
// button over the group, a release over the pressed button is a click, and
// with modo non-zero a held button repeats, first after 0.5 s and then every
// 0.03 s. Gives the index that fired or -1, never waits.
#pragma once

#include "KEYMOUSE/Mouse.h"
#include "platform/dos.h"

// Any button with a rectangle x1..y2, a state p, a press clock ct, a
// repeat count ni and Aggiorna.
template <class Button>
int SelectionStep(int num, Button* b, int modo) {
  auto inside = [](const Button& k, int x, int y) { return k.x1 <= x && x <= k.x2 && k.y1 <= y && y <= k.y2; };
  // Seconds held, ticks / 18.2, against 0.5 + 0.03 ni, in whole numbers.
  auto repeat_due = [](long ticks, unsigned ni) { return 1000LL * ticks >= 182LL * (50 + 3LL * ni); };
  Mouse m;
  int held = -1;
  for (int i = 0; i < num && held < 0; ++i)
    if (b[i].p == 1) held = i;
  if (held >= 0) {
    Button& k = b[held];
    m.SM();
    if (inside(k, m.Xm, m.Ym)) {
      if (!m.PSin) {
        k.ni = 0xFFFF;
        k.Aggiorna(0);
        return held;
      }
      if (modo == 0 || !repeat_due(dos::clock() - k.ct, k.ni)) return -1;
      ++k.ni;
      return held;
    }
    k.Aggiorna(0);  // leaving with the button down abandons the press
  }
  m.SM();
  if (!m.PSin) return -1;
  for (int i = 0; i < num; ++i) {
    if (!inside(b[i], m.Xm, m.Ym)) continue;
    for (int j = 0; j < num; ++j)
      if (j != i && b[j].p != 0) b[j].Aggiorna(0);
    b[i].Aggiorna(1);
    b[i].ni = 0;
    b[i].ct = dos::clock();
    break;
  }
  return -1;
}
