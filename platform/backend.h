// The seam between the platform services and a display: one backend at a
// time presents the framebuffer, feeds input and keeps the clock.
//
// - sdl: a real window (platform/sdl), the only place that includes SDL;
// - headless: no window, scripted input on a virtual clock (platform/headless).
// The seam knows no backend: each program installs the one it runs on
// (sdl::install, headless::install) before it starts graphics. A backend
// that draws its own pixels takes what it shows from platform/present: the
// frame with the cursor over it and the bands that changed, where the
// picture sits in a window of any size, the scaler and the mouse mapping.
#pragma once

#include "platform/result.h"

#include <cstdint>

namespace platform {

class Backend {
 public:
  virtual ~Backend() = default;

  // initgraph/closegraph. open fails, saying why, when no display can be
  // had.
  virtual Status open() = 0;
  virtual void close() = 0;

  // Posts what arrived since the last call to platform::input.
  virtual void pump() = 0;
  // Shows the framebuffer, with the mouse cursor drawn over it when visible.
  virtual void present() = 0;
  // Waits up to ms for an event (headless: the virtual clock moves on).
  virtual void wait_event(int ms) = 0;
  // Monotonic milliseconds.
  virtual uint64_t now_ms() = 0;
  // Mouse driver function 4.
  virtual void warp_mouse(int x, int y) { (void)x; (void)y; }
  // dos::exit.
  [[noreturn]] virtual void exit(int code) = 0;
};

// The backend a program runs on; set_backend puts another in its place for a
// while (tests), and null puts the default back.
void set_default_backend(Backend* b);
void set_backend(Backend* b);
Backend& backend();  // ends the process when none is installed

// Thrown by the headless backend's exit so the runner (or a test) can look at
// the state after the program ended.
struct ExitRequest {
  int code;
};

}  // namespace platform
