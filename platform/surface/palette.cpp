// The palette: 16 EGA colour values (0..63, bits rgbRGB: the low three bits
// give two thirds of blue, green and red, the high three one third each).
#include "platform/surface/surface.h"

using platform::surface::g;

namespace {

constexpr signed char kDefault[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

uint32_t ega_to_rgb(int v) {
  auto level = [v](int two_thirds, int one_third) {
    return static_cast<uint32_t>(((v >> two_thirds) & 1) * 0xAA + ((v >> one_third) & 1) * 0x55);
  };
  return level(2, 5) << 16 | level(1, 4) << 8 | level(0, 3);
}

}  // namespace

palettetype* getdefaultpalette() {
  // Handed out writable, as callers expect; filled again on every call so a
  // caller that changed it cannot spoil the default for the next one.
  static palettetype p;
  p.size = MAXCOLORS + 1;
  for (int i = 0; i < 16; ++i) p.colors[i] = kDefault[i];
  return &p;
}

void setpalette(int colornum, int color) {
  if (colornum < 0 || colornum > MAXCOLORS) {
    g.result = grError;
    return;
  }
  g.palette[colornum] = static_cast<signed char>(color & 0x3F);
  g.dirty = true;
}

void setallpalette(const palettetype* palette) {
  if (!palette) return;
  for (int i = 0; i < palette->size && i <= MAXCOLORS; ++i)
    if (palette->colors[i] >= 0) g.palette[i] = static_cast<signed char>(palette->colors[i] & 0x3F);
  g.dirty = true;
}

void getpalette(palettetype* palette) {
  if (!palette) return;
  palette->size = MAXCOLORS + 1;
  for (int i = 0; i < 16; ++i) palette->colors[i] = g.palette[i];
}

namespace platform {

uint32_t palette_rgb(int index) { return ega_to_rgb(g.palette[index & 0x0F]); }

void framebuffer_rgb(uint32_t* out) {
  uint32_t rgb[16];
  for (int i = 0; i < 16; ++i) rgb[i] = palette_rgb(i);
  for (int i = 0; i < SCREEN_W * SCREEN_H; ++i) out[i] = rgb[g.fb[i]];
}

}  // namespace platform
