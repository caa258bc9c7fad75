// A sequence of pictures drawn one after another at a frame rate, paced by
// the clock: the caller calls Play on every pass of its loop.
#pragma once

#include "GOBJ/Image.h"

class Movie {
 public:
  long prec = 0;               // clock count when the last frame was drawn, or when set
  int x1 = 0, y1 = 0;          // top-left corner of the frames
  int x2 = 0, y2 = 0;          // the first frame's far corner as drawn in the orientation
  int di = 0;                  // orientation, as for Image::Dis
  int nf = 0;                  // number of frames
  int fr = 1;                  // frames per second, at least 1
  int cf = 0;                  // the next frame to draw
  int pau = 0;                 // 1 after Pause; Play does not look at it
  Palette col = {};            // colour translation of every frame
  Image* mov = nullptr;        // the first of nf frames, owned by the caller

  void Set(int x1, int y1, int di, Palette col, int nf, int fr, Image* mov);
  // Draws the next frame when more than 1/fr s has passed since the last;
  // never waits.
  void Play();
  void SetPlay(int x1, int y1, int di, Palette col, int nf, int fr, Image* mov);
  void Pause();
  // Frame 0 next, Play, then Pause.
  void Rewind();
};
