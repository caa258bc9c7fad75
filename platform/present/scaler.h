// A part of the picture into a window's pixels at the viewport's scale,
// drawn sharp ("sharp bilinear"): every source pixel is a block of whole
// window pixels, and only a window pixel that a block edge runs through is
// blended from the two pixels it covers, by how much of it each covers. So
// no row or column is doubled unevenly and nothing turns blurry; at a whole
// factor no edge runs through a window pixel and the blocks are exact
// copies. Smaller than the picture, each window pixel shows the source
// pixel under its middle. Plain arithmetic over 0x00RRGGBB pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/present/viewport.h"

namespace platform::present {

class Scaler {
 public:
  // A source of sw x sh pixels into viewport v; cheap when nothing changed.
  void set(int sw, int sh, const Viewport& v);
  void set(const Viewport& v);  // the 640x480 screen

  // Draws the part of the window that shows source rectangle r into a
  // buffer of `pitch` pixels a row (the whole window, viewport included),
  // each pixel or-ed with `alpha`; gives the window rectangle written:
  // every window pixel that shows any of r, and no other.
  Rect draw(const uint32_t* source, Rect r, uint32_t* window, int pitch, uint32_t alpha);

 private:
  // Per window column (or row): the source pixel it starts in and the
  // weight, in 256ths, of the next one (0: the block's own colour).
  struct Axis {
    std::vector<int> from;
    std::vector<uint16_t> weight;
    std::vector<uint16_t> byte_weight;  // weight for each byte of a pixel
    bool blends = false;
    void set(int n, int size);
    // The window offsets [*d0, *d1) that show any of source [s0, s1).
    void span(int s0, int s1, int* d0, int* d1) const;
  };

  // Source row sy scaled across window columns [d0, d1) into out.
  void scale_row(const uint32_t* source, int sy, int d0, int d1, uint32_t alpha, uint32_t* out);

  int sw_ = 0, sh_ = 0;
  Viewport v_{0, 0, 0, 0};
  Axis x_, y_;
  std::vector<uint32_t> rows_[2];  // two scaled source rows, for blending between them
  std::vector<uint32_t> starts_;   // a row's source pixels where each window pixel starts
};

}  // namespace platform::present
