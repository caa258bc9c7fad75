/*
 * Replaces Xlib's process-wide error handlers; watch stores the callback and closing sets the
 * state both handlers consult when an error arrives.
 */
#include "platform/sdl/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <cstdio>
#include <cstdlib>

namespace platform::sdl::x11 {
namespace {

void (*on_lost)() = nullptr;
bool is_closing = false;
int closing_code = 0;

int on_error(Display* d, XErrorEvent* e) {
  if (is_closing || (e->error_code == BadWindow && e->request_code == X_SendEvent)) return 0;
  char text[128] = "";
  XGetErrorText(d, e->error_code, text, sizeof text);
  std::fprintf(stderr, "X error (ignored): %s, request %d.%d, resource 0x%lx\n", text, e->request_code,
               e->minor_code, e->resourceid);
  return 0;
}

int on_io_error(Display*) {
  if (is_closing) std::exit(closing_code);
  // Without a callback, the process ends below, skipping atexit handlers and static destructors.
  if (on_lost) on_lost();
  std::_Exit(1);  // Xlib would end the process when this returns
}

}  // namespace

void watch(void (*lost)()) {
  on_lost = lost;
  XSetErrorHandler(on_error);
  // A null lost leaves the I/O handler as it was; protocol errors are still caught.
  if (lost) XSetIOErrorHandler(on_io_error);
}

void closing(bool yes, int code) {
  is_closing = yes;
  closing_code = code;
}

}  // namespace platform::sdl::x11
