// Screen snapshots: the presented frame (through the palette) as a
// 640x480 RGB PNG.
#include <png.h>

#include <vector>

#include "platform/graphics.h"

namespace platform {

// Expands the framebuffer to three bytes a pixel and has libpng write them to the given path,
// returning false for a null path or a failed write.
bool write_png(const char* path) {
  if (!path) return false;
  std::vector<uint32_t> rgb(SCREEN_W * SCREEN_H);
  framebuffer_rgb(rgb.data());
  std::vector<uint8_t> bytes(rgb.size() * 3);
  for (size_t i = 0; i < rgb.size(); ++i) {
    // Each value holds red in bits 16-23, green in 8-15 and blue in 0-7: 0xAA5500 becomes AA, 55,
    // 00.
    bytes[3 * i] = static_cast<uint8_t>(rgb[i] >> 16);
    bytes[3 * i + 1] = static_cast<uint8_t>(rgb[i] >> 8);
    bytes[3 * i + 2] = static_cast<uint8_t>(rgb[i]);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = SCREEN_W;
  image.height = SCREEN_H;
  image.format = PNG_FORMAT_RGB;
  const bool ok = png_image_write_to_file(&image, path, 0, bytes.data(), SCREEN_W * 3, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

}  // namespace platform
