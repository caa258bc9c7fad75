// What SDL does not say about the X server's keyboard layout.
#pragma once

#include <SDL.h>

namespace platform::sdl::x11 {

// True when the right Alt key of the window's X server is AltGr: the layout
// has a third-level shift (ISO_Level3_Shift or Mode_switch) and no key that
// is the right Alt (Alt_R), as on the Italian, German and French layouts.
// SDL reports that key as right Alt either way. False off X11.
bool right_alt_is_altgr(SDL_Window* window);

}  // namespace platform::sdl::x11
