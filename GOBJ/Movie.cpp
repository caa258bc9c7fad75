/*
 * Set stores the frames and starts the timing; after that each Play draws at most one frame and
 * moves cf on, back to 0 after the last.
 */
#include "GOBJ/Movie.h"

#include "platform/dos.h"

void Movie::Set(int a1, int b1, int d, Palette c, int n, int f, Image* m) {
  x1 = a1;
  y1 = b1;
  di = d;
  col = c;
  nf = n;
  fr = f < 1 ? 1 : f;
  mov = m;
  cf = 0;
  pau = 0;
  x2 = x1;
  y2 = y1;
  if (nf > 0 && mov) {
    // Quarter turns swap the frame's width and height.
    const bool upright = di % 2 == 0;
    x2 += static_cast<int>(upright ? mov[0].l : mov[0].a);
    y2 += static_cast<int>(upright ? mov[0].a : mov[0].l);
  }
  prec = dos::clock();
}

void Movie::Play() {
  if (nf <= 0 || !mov) return;
  long now = dos::clock();
  // (now - prec) / 18.2 s > 1 / fr s, in whole numbers: 10 (now - prec) fr > 182.
  if (10L * (now - prec) * fr <= 182) return;
  mov[cf].Dis(x1, y1, di, col);
  // Timing restarts from the moment of drawing, so a late caller gets no burst of missed frames.
  prec = now;
  cf = cf + 1 < nf ? cf + 1 : 0;
}

void Movie::SetPlay(int a1, int b1, int d, Palette c, int n, int f, Image* m) {
  Set(a1, b1, d, c, n, f, m);
  Play();
}

void Movie::Pause() { pau = 1; }

void Movie::Rewind() {
  cf = 0;
  Play();
  Pause();
}
