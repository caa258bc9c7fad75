#include "platform/sdl/wayland_seat.h"

#include <SDL.h>
#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform::sdl::wayland {
namespace {

bool set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

void on_global(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
  if (std::strcmp(interface, wl_seat_interface.name) == 0) *static_cast<bool*>(data) = true;
}
void on_global_remove(void*, wl_registry*, uint32_t) {}
constexpr wl_registry_listener kListener = {on_global, on_global_remove};

// Whether the compositor SDL would connect to announces a seat; true when
// it cannot be reached (SDL then says so itself, or goes on to the next
// driver).
bool has_seat() {
  wl_display* d = wl_display_connect(nullptr);
  if (!d) return true;
  bool seat = false;
  wl_registry* r = wl_display_get_registry(d);
  wl_registry_add_listener(r, &kListener, &seat);
  const bool answered = wl_display_roundtrip(d) >= 0;
  wl_registry_destroy(r);
  wl_display_disconnect(d);
  return seat || !answered;
}

}  // namespace

bool usable(const char** why) {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const bool x11 = set("DISPLAY");
  const bool wayland_asked = asked && SDL_strcasecmp(asked, "wayland") == 0;
  // A socket handed over (WAYLAND_SOCKET) serves one connection only: SDL's.
  if (set("WAYLAND_SOCKET") || (asked && !wayland_asked) || (!wayland_asked && x11) || has_seat()) return true;
  if (x11) {
    std::fprintf(stderr, "orsel: the Wayland compositor offers no seat (no keyboard, no pointer): using X11\n");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);  // over the environment's
    return true;
  }
  *why = "the Wayland compositor offers no seat (no keyboard, no pointer); start Orsel in a desktop session";
  return false;
}

}  // namespace platform::sdl::wayland
