#include "GOBJ/SceltaT.h"

#include "KEYMOUSE/Mouse.h"
#include "platform/dos.h"

namespace {

bool Inside(const PulText& b, int x, int y) { return b.x1 <= x && x <= b.x2 && b.y1 <= y && y <= b.y2; }

// Seconds held t = ticks / 18.2 against 0.5 + 0.03 * ni, in whole numbers so
// that a repeat falls due on the same tick everywhere.
bool RepeatDue(long ticks, unsigned ni) { return 1000LL * ticks >= 182LL * (50 + 3LL * ni); }

}  // namespace

int SceltaT(int num, PulText* pt, int modo) {
  Mouse m;
  int held = -1;
  for (int i = 0; i < num && held < 0; ++i)
    if (pt[i].p == 1) held = i;

  if (held >= 0) {
    PulText& b = pt[held];
    m.SM();
    if (Inside(b, m.Xm, m.Ym)) {
      if (!m.PSin) {
        b.ni = 0xFFFF;
        b.Aggiorna(0);
        return held;
      }
      if (modo == 0 || !RepeatDue(dos::clock() - b.ct, b.ni)) return -1;
      ++b.ni;
      return held;
    }
    b.Aggiorna(0);  // leaving with the button down abandons the press
  }

  m.SM();
  if (!m.PSin) return -1;
  for (int i = 0; i < num; ++i) {
    if (!Inside(pt[i], m.Xm, m.Ym)) continue;
    for (int j = 0; j < num; ++j)
      if (j != i && pt[j].p != 0) pt[j].Aggiorna(0);
    pt[i].Aggiorna(1);
    pt[i].ni = 0;
    pt[i].ct = dos::clock();
    break;
  }
  return -1;
}
