/*
 * Reads the X server's whole key table and looks for a third-level shift with no right Alt beside
 * it.
 */
#include "platform/sdl/x11_keyboard.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace platform::sdl::x11 {

bool right_alt_is_altgr(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo needs the version filled in before the call.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* d = info.info.x11.display;
  int min = 0, max = 0, per = 0;
  XDisplayKeycodes(d, &min, &max);
  // Asked afresh each time: the layout may change while the program runs.
  KeySym* syms = XGetKeyboardMapping(d, static_cast<KeyCode>(min), max - min + 1, &per);
  if (!syms) return false;
  bool alt_r = false, level3 = false;
  // Each keycode has `per` entries, one after another: keycodes 8 to 255 with 7 each make 1736.
  for (int i = 0; i < (max - min + 1) * per; ++i) {
    alt_r = alt_r || syms[i] == XK_Alt_R;
    level3 = level3 || syms[i] == XK_ISO_Level3_Shift || syms[i] == XK_Mode_switch;
  }
  XFree(syms);
  return level3 && !alt_r;
}

}  // namespace platform::sdl::x11
