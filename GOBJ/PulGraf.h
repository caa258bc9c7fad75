// The image button: a frame panel with a picture placed against its edges,
// with the states of the text button (0 released, 1 pressed, 2 selected).
#pragma once

#include "GOBJ/Finestra.h"
#include "GOBJ/Image.h"

class PulGraf : public Finestra {
 public:
  unsigned char jh = 0;         // picture at the left edge 0, centred 1, right edge 2
  unsigned char jv = 0;         // at the top edge 0, centred 1, bottom edge 2
  unsigned char d = 0;          // orientation, as for Image::Dis
  unsigned char p = 0;          // state
  unsigned char colf1[4] = {};  // frame colours released
  unsigned char colf2[4] = {};  // frame colours pressed or selected
  long ct = 0;                  // clock count of the last press
  unsigned int ni = 0;          // repeats given since that press
  Image imp;                    // refers to pixel data owned by the caller
  Palette coli = {};            // the picture's colour translation

  // Frame colours from colp entries 0-3 (released) and 8-11 (pressed).
  void Set(int x1, int y1, int x2, int y2, FStyle fs, int jh, int jv, int d, Palette colp, Palette coli, Image imp);
  void Show();
  void SetShow(int x1, int y1, int x2, int y2, FStyle fs, int jh, int jv, int d, Palette colp, Palette coli,
               Image imp);
  // Redraws on every change of state, also between 1 and 2.
  void Aggiorna(int q);
  void AggIm(Image imp);
  void Del(int col);
};
