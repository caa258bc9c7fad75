/*
 * Keeps a cut copy of a label with its anchor, style and two colours, and hands them to DText2 for
 * each drawing.
 */
#include "GOBJ/Text.h"

#include <cstring>

#include "GOBJ/cursor.h"

void Text::Set(int x, int y, const char* str, TStyle ts, int c0, int c1) {
  static_cast<TStyle&>(*this) = ts;
  xt = x;
  yt = y;
  CopyLabel(s, str, MAXCH);
  SetColor(c0, c1);
}

void Text::Show() { Draw(colt[0], colt[1]); }

void Text::SetShow(int x, int y, const char* str, TStyle ts, int c0, int c1) {
  Set(x, y, str, ts, c0, c1);
  Show();
}

// Cuts before comparing, so a text that differs from the label only past MAXCH characters counts
// as equal and AggStr draws nothing.
bool Text::StoreLabel(const char* str) {
  char cut[MAXCH + 1];
  CopyLabel(cut, str, MAXCH);
  if (std::strcmp(cut, s) == 0) return false;
  std::strcpy(s, cut);
  return true;
}

void Text::AggStr(const char* str) {
  if (StoreLabel(str)) Show();
}

void Text::SetColor(int c0, int c1) {
  colt[0] = static_cast<unsigned char>(c0);
  colt[1] = static_cast<unsigned char>(c1);
}

void Text::Del(int col) { Draw(col, col); }

void Text::Draw(int c0, int c1) {
  HiddenCursor hide;
  DText2(xt, yt, s, c, d, g, b, jh, jv, c0, c1);
}
