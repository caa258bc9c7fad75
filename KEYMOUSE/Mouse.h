// The mouse: a thin wrapper around the mouse driver, and the cursor shapes.
// A Mouse holds nothing the driver needs, so any number may exist at once;
// every drawing routine brackets its drawing with DC ... AC on a local one
// (hides nest in the driver).
#pragma once

#include <cstdint>

#include "platform/dos.h"

// A 16x16 driver cursor: 16 screen-mask words, then 16 cursor-mask words,
// one per row from the top, the most significant bit leftmost (the screen
// is ANDed with the first, then XORed with the second).
struct CursorShape {
  int hot_x, hot_y;
  uint16_t mask[32];
};

// Shapes 0..13: 0 arrow, 1 hand, 2 curved arrow, 3 and 4 pen nibs (black and
// white outline), 5 clock, 6 hourglass, 7 arrowhead, 8 arrow up-right,
// 9 arrow left, 10 triangle, 11 crosshair, 12 pictogram, 13 small cross.
inline constexpr int CURSOR_SHAPES = 14;
extern const CursorShape CURSORS[CURSOR_SHAPES];

class Mouse {
 public:
  dos::MouseRegs regs;  // input and output of the last Mint
  int Xm;               // at the last SM
  int Ym;
  int Tm;                 // shape last chosen (Attiva, CM)
  unsigned char Bmouse;  // buttons at the last SM: bit 0 left, 1 right, 2 middle
  unsigned char PSin;    // left button down at the last SM
  unsigned char PCen;    // middle
  unsigned char PDes;    // right

  void Mint(int x);  // driver function x with regs
  int Attiva();      // reset; non-zero when a driver answers, then shape 0
  void AC();         // show
  void DC();         // hide
  void SM();         // position and buttons into Xm .. PDes
  void PC(int x, int y);
  void CM(int tipo);  // 14 wraps to 0, -1 to 13
  void NC(int x1, int y1, int x2, int y2);  // hidden inside until the next AC
  void RG(int x1, int y1, int x2, int y2);  // confined to the rectangle
};
