// The real window. A program that wants it installs it before initgraph:
//   platform::sdl::install();
// Closing the window types Esc: the program decides whether to end.
#pragma once

#include <cstdint>

#include "platform/backend.h"

namespace platform::sdl {

Backend& backend();
void install();  // set_default_backend(&backend())

// What the desktop knows the window by, given before initgraph: its class
// (X11's WM_CLASS and Wayland's application id), which the desktop entry's
// StartupWMClass names so that the launcher and the window are one entry in
// the taskbar; and its icon, icon_size squared ARGB words, row by row.
struct Identity {
  const char* window_class = nullptr;
  const uint32_t* icon = nullptr;
  int icon_size = 0;
};
void set_identity(const Identity& identity);

}  // namespace platform::sdl
