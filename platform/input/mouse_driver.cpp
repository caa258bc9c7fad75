// The mouse driver of interrupt 33h over the input layer's pointer. The
// cursor is never drawn here: the presenter draws platform::cursor() over
// the frame, so it can never enter the framebuffer or a saved image.
#include <algorithm>
#include <cstring>

#include "platform/backend.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/input/internal.h"

namespace platform {
namespace {

// The driver's own arrow, until the program installs a shape.
constexpr uint16_t kArrowScreen[16] = {0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
                                       0x003F, 0x00FF, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC3F};
constexpr uint16_t kArrowCursor[16] = {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
                                       0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000};

struct Rect {
  int x1, y1, x2, y2;
  bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

struct Driver {
  int hide = 1;  // the cursor starts hidden, as after a reset
  Rect range{0, 0, SCREEN_W - 1, SCREEN_H - 1};
  bool cond_off = false;
  Rect cond{};
  int hot_x = 0, hot_y = 0;
  uint16_t screen[16];
  uint16_t cursor[16];
  Driver() {
    std::memcpy(screen, kArrowScreen, sizeof screen);
    std::memcpy(cursor, kArrowCursor, sizeof cursor);
  }
};

Driver& drv() {
  static Driver d;
  return d;
}

Rect ordered(int a1, int b1, int a2, int b2) {
  return {std::min(a1, a2), std::min(b1, b2), std::max(a1, a2), std::max(b1, b2)};
}

int clamp_x(int x) { return std::clamp(x, drv().range.x1, drv().range.x2); }
int clamp_y(int y) { return std::clamp(y, drv().range.y1, drv().range.y2); }

// Keeps the pointer inside a range just set, on the real pointer as well.
void confine() {
  int x = input::detail::pointer_x(), y = input::detail::pointer_y();
  int cx = clamp_x(x), cy = clamp_y(y);
  if (cx != x || cy != y) {
    input::detail::set_pointer(cx, cy);
    backend().warp_mouse(cx, cy);
  }
}

int signed_word(uint16_t w) { return static_cast<int16_t>(w); }

}  // namespace

namespace input {
int mouse_x() { return clamp_x(detail::pointer_x()); }
int mouse_y() { return clamp_y(detail::pointer_y()); }
unsigned mouse_buttons() { return detail::pointer_buttons(); }
}  // namespace input

namespace input::detail {
void reset_driver() { drv() = Driver{}; }
}  // namespace input::detail

CursorImage cursor() {
  const Driver& d = drv();
  CursorImage c{};
  c.x = input::mouse_x();
  c.y = input::mouse_y();
  c.visible = d.hide == 0 && !(d.cond_off && d.cond.contains(c.x, c.y));
  c.hot_x = d.hot_x;
  c.hot_y = d.hot_y;
  std::memcpy(c.screen_mask, d.screen, sizeof c.screen_mask);
  std::memcpy(c.cursor_mask, d.cursor, sizeof c.cursor_mask);
  return c;
}

}  // namespace platform

namespace dos {

void int33(MouseRegs& r, const uint16_t* es_dx) {
  using namespace platform;
  Driver& d = drv();
  switch (r.ax) {
    case 0x00: {  // reset: the pointer stays where the real one is
      int x = input::detail::pointer_x(), y = input::detail::pointer_y();
      d = Driver{};
      input::detail::set_pointer(clamp_x(x), clamp_y(y));
      r.ax = 0xFFFF;
      r.bx = 3;
      break;
    }
    case 0x01:
      if (d.hide > 0) --d.hide;
      d.cond_off = false;
      break;
    case 0x02:
      if (d.hide < 0x7FFF) ++d.hide;
      break;
    case 0x03:
      r.bx = static_cast<uint16_t>(input::mouse_buttons());
      r.cx = static_cast<uint16_t>(input::mouse_x());
      r.dx = static_cast<uint16_t>(input::mouse_y());
      break;
    case 0x04: {
      int x = clamp_x(signed_word(r.cx)), y = clamp_y(signed_word(r.dx));
      input::detail::set_pointer(x, y);
      backend().warp_mouse(x, y);
      break;
    }
    case 0x07: {
      Rect h = ordered(signed_word(r.cx), 0, signed_word(r.dx), 0);
      d.range.x1 = std::clamp(h.x1, 0, SCREEN_W - 1);
      d.range.x2 = std::clamp(h.x2, 0, SCREEN_W - 1);
      confine();
      break;
    }
    case 0x08: {
      Rect v = ordered(0, signed_word(r.cx), 0, signed_word(r.dx));
      d.range.y1 = std::clamp(v.y1, 0, SCREEN_H - 1);
      d.range.y2 = std::clamp(v.y2, 0, SCREEN_H - 1);
      confine();
      break;
    }
    case 0x09:
      d.hot_x = signed_word(r.bx);
      d.hot_y = signed_word(r.cx);
      if (es_dx) {
        std::memcpy(d.screen, es_dx, sizeof d.screen);
        std::memcpy(d.cursor, es_dx + 16, sizeof d.cursor);
      }
      break;
    case 0x10:
      d.cond = ordered(signed_word(r.cx), signed_word(r.dx), signed_word(r.si), signed_word(r.di));
      d.cond_off = true;
      break;
    default:
      break;
  }
}

}  // namespace dos
