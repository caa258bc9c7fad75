// Reading screens back for the application's screen and journey tests: the
// framebuffer or a snapshot PNG as colour indices, the pixels a text covers
// when drawn alone, and comparison with a reference snapshot.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GOBJ/styles.h"
#include "platform/graphics.h"
#include "tests/screen/gobj/screen.h"

namespace apptest {

using gobjtest::Frame;  // SCREEN_W * SCREEN_H colour indices
using gobjtest::Pixels;
using gobjtest::Shifted;
using gobjtest::Snapshot;

struct Rect {
  int x1, y1, x2, y2;
};

// The default EGA/VGA colours, as snapshots carry them.
inline constexpr uint32_t EGA_RGB[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                         0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                         0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

inline int At(const Frame& f, int x, int y) { return f[y * SCREEN_W + x]; }

// A PNG as RGB words; empty when it cannot be read.
inline std::vector<uint32_t> ReadRgb(const std::string& path, int* w = nullptr, int* h = nullptr) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) return {};
  img.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, bytes.data(), 0, nullptr)) return {};
  if (w) *w = static_cast<int>(img.width);
  if (h) *h = static_cast<int>(img.height);
  std::vector<uint32_t> rgb(bytes.size() / 3);
  for (size_t i = 0; i < rgb.size(); ++i)
    rgb[i] = (uint32_t{bytes[3 * i]} << 16) | (uint32_t{bytes[3 * i + 1]} << 8) | bytes[3 * i + 2];
  return rgb;
}

// A 640x480 snapshot as colour indices (255 for a colour of no index);
// empty when it cannot be read.
inline Frame ReadSnap(const std::string& path) {
  int w = 0, h = 0;
  std::vector<uint32_t> rgb = ReadRgb(path, &w, &h);
  if (w != SCREEN_W || h != SCREEN_H) return {};
  Frame f(rgb.size(), 255);
  for (size_t i = 0; i < rgb.size(); ++i)
    for (int c = 0; c < 16; ++c)
      if (rgb[i] == EGA_RGB[c]) f[i] = static_cast<uint8_t>(c);
  return f;
}

// The pixels of colour col inside r.
inline Pixels ColourIn(const Frame& f, int col, Rect r) {
  Pixels s;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x)
      if (At(f, x, y) == col) s.insert({x, y});
  return s;
}

// True when every pixel of r has colour col.
inline bool Uniform(const Frame& f, Rect r, int col) {
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x)
      if (At(f, x, y) != col) return false;
  return true;
}

inline Pixels Union(const Pixels& a, const Pixels& b) {
  Pixels r = a;
  r.insert(b.begin(), b.end());
  return r;
}

// The pixels that text covers when drawn alone (no effect) at (x, y) in
// the style's font, size and justification; the screen is left as it was.
inline Pixels Glyphs(const char* text, TStyle ts, int x, int y) {
  std::vector<uint8_t> saved(imagesize(0, 0, SCREEN_W - 1, SCREEN_H - 1));
  getimage(0, 0, SCREEN_W - 1, SCREEN_H - 1, saved.data());
  setfillstyle(SOLID_FILL, 0);
  bar(0, 0, SCREEN_W - 1, SCREEN_H - 1);
  DText2(x, y, text, ts.c, ts.d, ts.g, 0, ts.jh, ts.jv, 1, 1);
  Pixels s = ColourIn(Snapshot(), 1, {0, 0, SCREEN_W - 1, SCREEN_H - 1});
  putimage(0, 0, saved.data(), COPY_PUT);
  return s;
}

// A line of a message or question dialog, as the dialogs draw it: 8x8
// font, outlined, centred on (320, y), yellow.
inline Pixels DialogLine(const Frame& f, int y) { return ColourIn(f, 14, {228, y - 8, 412, y + 8}); }
inline Pixels ExpectedDialogLine(const char* text, int y) { return Glyphs(text, tnorm, 320, y); }

// Compares a snapshot with its committed reference pixel for pixel; on a
// mismatch the snapshot is kept as NAME.actual.png in keep_dir.
inline void ExpectSameAsReference(const std::string& actual, const std::string& reference,
                                  const std::string& keep_dir, const std::string& name) {
  std::vector<uint32_t> a = ReadRgb(actual), r = ReadRgb(reference);
  ASSERT_FALSE(a.empty()) << "cannot read " << actual;
  size_t diff = 0, first = 0;
  for (size_t i = 0; i < a.size() && i < r.size(); ++i)
    if (a[i] != r[i] && diff++ == 0) first = i;
  if (diff == 0 && a.size() == r.size()) return;
  const std::string kept = keep_dir + "/" + name + ".actual.png";
  std::error_code ec;
  std::filesystem::copy_file(actual, kept, std::filesystem::copy_options::overwrite_existing, ec);
  if (r.empty())
    ADD_FAILURE() << "cannot read " << reference << "; the actual screen is in " << kept;
  else
    ADD_FAILURE() << name << ": " << diff << " pixels differ from " << reference << ", first at ("
                  << first % SCREEN_W << ", " << first / SCREEN_W << "); the actual screen is in " << kept;
}

}  // namespace apptest
