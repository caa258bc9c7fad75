// What SDL does not check about a Wayland compositor before it uses it.
#pragma once

namespace platform::sdl::wayland {

// SDL 2.26's Wayland driver ends the process with a segmentation fault on a
// compositor that offers no seat (no keyboard, no pointer), as a headless
// or kiosk compositor may. Called before SDL's video starts, where SDL
// would take that compositor (SDL_VIDEODRIVER names "wayland", or there is
// no X display to take first): false with *why when it has no seat. With
// an X display as well, SDL is then sent to it (X11 first, as SDL orders
// its drivers) and the answer is true.
bool usable(const char** why);

}  // namespace platform::sdl::wayland
