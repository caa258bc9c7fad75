// Stand-ins for the surface's presentation hooks while the surface is not in
// the tree; weak, so the real ones win as soon as they are linked.
#include "platform/graphics.h"

namespace platform {
__attribute__((weak)) bool frame_dirty() { return false; }
__attribute__((weak)) void clear_frame_dirty() {}
__attribute__((weak)) void framebuffer_rgb(uint32_t* out) {
  for (int i = 0; i < SCREEN_W * SCREEN_H; ++i) out[i] = 0;
}
__attribute__((weak)) bool write_png(const char*) { return false; }
}  // namespace platform
