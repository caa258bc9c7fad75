// The real window. A program that wants it installs it before initgraph:
//   platform::sdl::install();
// Closing the window types Esc: the program decides whether to end.
#pragma once

#include "platform/backend.h"

namespace platform::sdl {

Backend& backend();
void install();  // set_default_backend(&backend())

}  // namespace platform::sdl
