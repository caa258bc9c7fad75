/*
 * Splits a number into decimal digits, lowest first, and paints seven line segments for each,
 * highest place first. Set only stores values, while Aggiorna and AggColor redraw when theirs
 * differs from the stored one. The places drawn last are kept in cifs, which tells Show whether
 * the panel has to be repainted too.
 */
#include "GOBJ/Display.h"

#include "GOBJ/cursor.h"
#include "platform/graphics.h"

namespace {

constexpr int W = 6;   // digit cell width
constexpr int H = 11;  // digit cell height
constexpr int MINUS = 10;

// Segment ends relative to the cell's top-left corner: top, upper right,
// lower right, bottom, lower left, upper left, middle.
constexpr int SEG[7][4] = {
    {1, 0, W - 2, 0},
    {W - 1, 1, W - 1, H / 2 - 1},
    {W - 1, H / 2 + 1, W - 1, H - 2},
    {1, H - 1, W - 2, H - 1},
    {0, H / 2 + 1, 0, H - 2},
    {0, 1, 0, H / 2 - 1},
    {1, H / 2, W - 2, H / 2},
};

// Bit i lit means segment i is lit; symbols 0-9 and the minus sign.
constexpr unsigned char LIT[11] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F, 0x40};

}  // namespace

void Display::Set(int a1, int b1, int a2, int b2, FStyle fs, int c0, int c1, int c2, int c3, int n, int cm, int gg,
                  int cn) {
  Finestra::Set(a1, b1, a2, b2, fs, c0, c1, c2, c3);
  num = n;
  cmax = static_cast<unsigned char>(cm < 1 ? 1 : cm > MAXDIG ? MAXDIG : cm);
  g = static_cast<unsigned char>(gg);
  coln = static_cast<unsigned char>(cn);
  cifs = cmax;
}

void Display::Show() {
  int sym[MAXDIG + 1] = {};
  long v = num < 0 ? -static_cast<long>(num) : num;
  // Digits beyond cmax are dropped: 1234 with cmax 3 shows as 234.
  for (int i = 0; i < cmax; ++i, v /= 10) sym[i] = static_cast<int>(v % 10);
  int places = 1;
  // Finds the highest non-zero digit, so leading zeros are not drawn, while 0 itself keeps one
  // place.
  for (int i = 1; i < MAXDIG; ++i)
    if (sym[i]) places = i + 1;
  // The sign takes the place above the top digit: -42 is stored as 2, 4, MINUS. The extra element
  // of sym leaves room for it.
  if (num < 0) sym[places++] = MINUS;

  HiddenCursor hide;
  if (places != cifs) {
    Finestra::Show();
    cifs = static_cast<unsigned char>(places);
  }
  // Centres the whole row: three cells with g = 0 take 3 * 6 + 2 * 2 = 22 pixels.
  int xd = (x1 + x2 - W * cifs - (2 * g + 2) * (cifs - 1)) / 2 + 1;
  const int yd = (y1 + y2 - H) / 2 + 1;
  setlinestyle(SOLID_LINE, 0, 1);
  for (int place = cifs - 1; place >= 0; --place, xd += W + 2 + 2 * g)
    for (int k = 0; k < 7; ++k) {
      // The digit 1 is 0x06, so bits 1 and 2 light the two right-hand segments.
      setcolor(LIT[sym[place]] >> k & 1 ? coln : colf[2]);
      line(xd + SEG[k][0], yd + SEG[k][1], xd + SEG[k][2], yd + SEG[k][3]);
    }
}

void Display::SetShow(int a1, int b1, int a2, int b2, FStyle fs, int c0, int c1, int c2, int c3, int n, int cm,
                      int gg, int cn) {
  Set(a1, b1, a2, b2, fs, c0, c1, c2, c3, n, cm, gg, cn);
  // Painted here because Set makes cifs equal to cmax, and Show would skip the panel for a number
  // of exactly that many places.
  Finestra::Show();
  Show();
}

void Display::Aggiorna(int n) {
  if (n == num) return;
  num = n;
  Show();
}

void Display::AggColor(int cn) {
  if (cn == coln) return;
  coln = static_cast<unsigned char>(cn);
  Show();
}

void Display::Clear() { Finestra::Show(); }
