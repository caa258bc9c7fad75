/*
 * Loads registers, calls the mouse driver through interrupt 33h and unpacks the answer.
 */
#include "KEYMOUSE/Mouse.h"

void Mouse::Mint(int x) {
  regs.ax = static_cast<uint16_t>(x);
  dos::int33(regs);
}

int Mouse::Attiva() {
  Tm = 0;
  Mint(0);
  if (regs.ax != 0) CM(Tm);
  // CM uses a register block of its own, so regs.ax still holds the driver's answer to the reset.
  return regs.ax;
}

void Mouse::AC() { Mint(1); }

void Mouse::DC() { Mint(2); }

void Mouse::SM() {
  Mint(3);
  // The signed cast keeps negative positions: 0xFFFF becomes -1, not 65535.
  Xm = static_cast<int16_t>(regs.cx);
  Ym = static_cast<int16_t>(regs.dx);
  Bmouse = static_cast<unsigned char>(regs.bx & 0xFF);
  PSin = Bmouse & 1;
  PDes = (Bmouse >> 1) & 1;
  PCen = (Bmouse >> 2) & 1;
}

void Mouse::PC(int x, int y) {
  regs.cx = static_cast<uint16_t>(x);
  regs.dx = static_cast<uint16_t>(y);
  Mint(4);
}

void Mouse::CM(int tipo) {
  if (tipo > CURSOR_SHAPES - 1) tipo = 0;
  if (tipo < 0) tipo = CURSOR_SHAPES - 1;
  const CursorShape& s = CURSORS[tipo];
  // The hot spot goes in bx and cx, the masks as a separate argument.
  dos::MouseRegs r{};
  r.ax = 9;
  r.bx = static_cast<uint16_t>(s.hot_x);
  r.cx = static_cast<uint16_t>(s.hot_y);
  dos::int33(r, s.mask);
  Tm = tipo;
}

void Mouse::NC(int x1, int y1, int x2, int y2) {
  dos::MouseRegs r{};
  r.ax = 0x10;
  r.cx = static_cast<uint16_t>(x1);
  r.dx = static_cast<uint16_t>(y1);
  r.si = static_cast<uint16_t>(x2);
  r.di = static_cast<uint16_t>(y2);
  dos::int33(r);
}

void Mouse::RG(int x1, int y1, int x2, int y2) {
  regs.cx = static_cast<uint16_t>(x1);
  regs.dx = static_cast<uint16_t>(x2);
  Mint(7);
  // Both range calls take their limits in cx and dx, so the vertical pair can be loaded only after
  // the horizontal call.
  regs.cx = static_cast<uint16_t>(y1);
  regs.dx = static_cast<uint16_t>(y2);
  Mint(8);
}
