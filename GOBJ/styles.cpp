/*
 * Draws panels and styled text straight to the screen. The forms taking a TStyle or FStyle unpack
 * it and pass the fields to the forms ending in 2, which do the work. A captioned panel is built
 * frame first, then its text, clipped to the face. Colours, fonts and line styles are global in
 * the graphics library, so the primitives set what they use.
 */
#include "GOBJ/styles.h"

#include <algorithm>

#include "platform/graphics.h"

// The 8x8 font at size 1, horizontal, outlined and centred both ways.
const TStyle tnorm = {0, 0, 1, 1, 1, 1};
const FStyle fnorm = {1, 0, 1};
const Palette pul = {{BLACK, WHITE, LIGHTGRAY, DARKGRAY, WHITE, BLACK, BLUE, BLUE,
                      BLACK, DARKGRAY, LIGHTGRAY, WHITE, BLACK, WHITE, BLUE, BLUE}};
const Palette bmp = {{BLACK, RED, GREEN, BROWN, BLUE, MAGENTA, CYAN, LIGHTGRAY,
                      DARKGRAY, LIGHTRED, LIGHTGREEN, YELLOW, LIGHTBLUE, LIGHTMAGENTA, LIGHTCYAN, WHITE}};

void CopyLabel(char* dst, const char* src, int max) {
  int n = 0;
  // A null src gives an empty label.
  if (src)
    for (; n < max && src[n]; ++n) dst[n] = src[n];
  dst[n] = 0;
}

void Anchor(int x1, int y1, int x2, int y2, int jh, int jv, int& x, int& y) {
  y = jv == 2 ? y1 + 8 : jv == 1 ? (y1 + y2) / 2 + 1 : y2 - 8;
  x = jh == 0 ? x1 + 8 : jh == 1 ? (x1 + x2) / 2 : x2 - 8;
}

void DText(int x, int y, const char* s, TStyle ts, int c0, int c1) {
  DText2(x, y, s, ts.c, ts.d, ts.g, ts.b, ts.jh, ts.jv, c0, c1);
}

void DText2(int x, int y, const char* s, int c, int d, int g, int b, int jh, int jv, int c0, int c1) {
  static const int outline[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
  settextstyle(c, d, g);
  settextjustify(jh, jv);
  setcolor(c1);
  // The effect goes down first in c1, so the text in c0 lies on top of it.
  if (b == 1)
    for (const auto& o : outline) outtextxy(x + o[0], y + o[1], s);
  else if (b == 2)
    outtextxy(x + 2, y + 2, s);
  setcolor(c0);
  outtextxy(x, y, s);
}

void DFin(int x1, int y1, int x2, int y2, FStyle fs, int c0, int c1, int c2, int c3) {
  DFin2(x1, y1, x2, y2, fs.bor, fs.omb, fs.prf, c0, c1, c2, c3);
}

void DFin2(int x1, int y1, int x2, int y2, int bor, int omb, int prf, int c0, int c1, int c2, int c3) {
  // Negative widths draw as none: a negative bevel would fill outside the panel.
  if (prf < 0) prf = 0;
  setlinestyle(SOLID_LINE, 0, 1);
  if (omb > 0) {
    setfillstyle(SOLID_FILL, BLACK);
    // The shadow is taken out of the given rectangle: with corners 0 and 103 and omb 3 the panel
    // ends at 100, and the bars fill 101 to 103, starting 3 pixels in from the top and the left.
    x2 -= omb;
    y2 -= omb;
    bar(x2 + 1, y1 + omb, x2 + omb, y2);
    bar(x1 + omb, y2 + 1, x2 + omb, y2 + omb);
  }
  if (bor > 0) {
    setcolor(c0);
    for (int i = 0; i < bor; ++i) {
      rectangle(x1, y1, x2, y2);
      ++x1, ++y1, --x2, --y2;
    }
  }
  for (int i = 0; i < prf; ++i) {
    setcolor(c1);
    line(x1, y1 + i, x2 - i - 1, y1 + i);
    line(x1 + i, y1, x1 + i, y2 - i - 1);
    setcolor(c3);
    line(x2, y2 - i, x1 + i + 1, y2 - i);
    line(x2 - i, y1 + i + 1, x2 - i, y2);
    // The two corners where the c1 and c3 edges meet get the face colour.
    putpixel(x1 + i, y2 - i, c2);
    putpixel(x2 - i, y1 + i, c2);
  }
  setfillstyle(SOLID_FILL, c2);
  bar(x1 + prf, y1 + prf, x2 - prf, y2 - prf);
}

void DFT(int x1, int y1, int x2, int y2, FStyle fs, int c0, int c1, int c2, int c3, const char* s, TStyle ts,
         int ct, int cb) {
  DFT2(x1, y1, x2, y2, fs.bor, fs.omb, fs.prf, c0, c1, c2, c3, s, ts.c, ts.d, ts.g, ts.b, ts.jh, ts.jv, ct, cb);
}

void DFT2(int x1, int y1, int x2, int y2, int bor, int omb, int prf, int c0, int c1, int c2, int c3, const char* s,
          int c, int d, int g, int b, int jh, int jv, int ct, int cb) {
  int x, y;
  Anchor(x1, y1, x2, y2, jh, jv, x, y);
  DFin2(x1, y1, x2, y2, bor, omb, prf, c0, c1, c2, c3);
  LabelCut cut(x1, y1, x2, y2, bor, omb, prf);
  DText2(x, y, s, c, d, g, b, jh, jv, ct, cb);
}

LabelCut::LabelCut(int x1, int y1, int x2, int y2, int bor, int omb, int prf) {
  // Matches the face that DFin2 fills: for 0 to 103 with bor 1, omb 3 and prf 1 the clip is 2 to
  // 98.
  const int edge = std::max(bor, 0) + std::max(prf, 0), shadow = std::max(omb, 0);
  platform::set_text_clip(x1 + edge, y1 + edge, x2 - shadow - edge, y2 - shadow - edge);
}

// Switches clipping off instead of going back to an earlier clip, so two of these must not be
// nested.
LabelCut::~LabelCut() { platform::text_clip_off(); }

void Oscura() {
  for (int i = 0; i < 16; ++i) setpalette(i, 0);
}

// Restores the driver's default palette, not one set before Oscura.
void Colora() { setallpalette(getdefaultpalette()); }
