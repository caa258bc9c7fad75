// A 16-colour picture in memory: 4 bits a pixel, the left pixel in the high
// nibble, rows of the width rounded up to a multiple of 8 (the padding is
// never drawn), bottom row first as in a BMP file. Drawn through a Palette:
// entry v is the screen colour of value v, 16 or more leaves it transparent.
//
// An Image is a plain record: copies share the pixel data, which belongs to
// whoever read it and is released with Free.
#pragma once

#include <cstdio>

#include "GOBJ/styles.h"

class Image {
 public:
  unsigned int a = 0;          // height (rows)
  unsigned int l = 0;          // width
  unsigned char* n = nullptr;  // pixel data, or null

  // An uncompressed 4-bit BMP file with a 118-byte header, from the start
  // of the stream (opening the file is LoadImageFile's, in RUNLIB). No memory, a
  // picture of 65536 stored pixels or more, or a short file leave the image
  // without pixels.
  void ReadBmp(std::FILE* f);
  // The compact format at the stream's position: width byte, height byte,
  // the pixel data. Without memory the data is skipped and the image has no
  // pixels; the stream is left open, past the record, either way.
  void Read(std::FILE* f);
  // 1 when written; 0 for an image without pixels or one wider or taller
  // than the format's 255, which writes nothing.
  int Write(std::FILE* f);
  // Dis with the mouse cursor hidden.
  void Show(int x, int y, int di, Palette col);
  // Top-left corner at (x, y); di 0 upright, 1 turned 90 degrees clockwise,
  // 2 turned 180, 3 turned 90 counter-clockwise; any other di draws nothing.
  void Dis(int x, int y, int di, Palette col);
  void Free();

  unsigned int Row() const { return (l + 7) / 8 * 8; }                  // stored pixels a row
  unsigned long Bytes() const { return static_cast<unsigned long>(Row()) * a / 2; }

 private:
  // Takes and fills the data for the size set; false leaves no pixels.
  bool ReadData(std::FILE* f);
};
