// A styled label at an anchor point.
#pragma once

#include "GOBJ/styles.h"

class Text : public TStyle {
 public:
  char s[MAXCH + 1] = {};
  int xt = 0;
  int yt = 0;
  unsigned char colt[2] = {};

  // Labels longer than MAXCH characters are cut.
  void Set(int xt, int yt, const char* s, TStyle ts, int c0, int c1);
  void Show();
  void SetShow(int xt, int yt, const char* s, TStyle ts, int c0, int c1);
  // Draws the new label over the old one without erasing it.
  void AggStr(const char* s);
  void SetColor(int c0, int c1);
  // Draws the label again in col, the colour behind it.
  void Del(int col);

 protected:
  // Stores a copy of str (cut to MAXCH); false when it equals the label.
  bool StoreLabel(const char* str);

 private:
  void Draw(int c0, int c1);
};
