/*
 * Turns screen contents into frames and pixel sets that tests can compare with ==. Snapshot or
 * ReadSnap supplies a frame, ColourIn and Changed pick pixels out of it, and the set functions
 * merge, move or bound them. Drawn borrows the live screen to find what a drawing covers alone,
 * then puts the pixels back. The PNG readers signal failure with an empty vector, which the frame
 * and reference comparisons check for.
 */
#include "tests/support/pixels.h"

#include <png.h>

#include <algorithm>
#include <filesystem>

namespace support {

std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(" << r.x1 << ", " << r.y1 << ")-(" << r.x2 << ", " << r.y2 << ")";
}

Frame Snapshot() { return Frame(platform::framebuffer(), platform::framebuffer() + SCREEN_W * SCREEN_H); }

Pixels ColourIn(const Frame& f, int col, Rect r) {
  Pixels s;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x)
      if (At(f, x, y) == col) s.insert({x, y});
  return s;
}

Rect Bounds(const Pixels& s) {
  // Starts inside out so that the first pixel replaces all four sides: (5, 7) alone gives (5,
  // 7)-(5, 7).
  Rect b = {SCREEN_W, SCREEN_H, -1, -1};
  for (auto [x, y] : s) {
    b.x1 = std::min(b.x1, x);
    b.y1 = std::min(b.y1, y);
    b.x2 = std::max(b.x2, x);
    b.y2 = std::max(b.y2, y);
  }
  return b;
}

bool Uniform(const Frame& f, Rect r, int col) {
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x)
      if (At(f, x, y) != col) return false;
  return true;
}

Pixels Union(const Pixels& a, const Pixels& b) {
  Pixels r = a;
  r.insert(b.begin(), b.end());
  return r;
}

Pixels Shifted(const Pixels& s, int dx, int dy) {
  Pixels r;
  for (auto [x, y] : s) r.insert({x + dx, y + dy});
  return r;
}

// An empty set passes here but fails AnyIn, so this alone does not show that something was drawn.
bool AllIn(const Pixels& s, Rect r) {
  for (auto [x, y] : s)
    if (x < r.x1 || x > r.x2 || y < r.y1 || y > r.y2) return false;
  return true;
}

bool AnyIn(const Pixels& s, Rect r) {
  for (auto [x, y] : s)
    if (x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2) return true;
  return false;
}

Pixels Changed(const Frame& a, const Frame& b) {
  Pixels s;
  // Frames are stored row by row: with a width of 640, index 1290 is pixel (10, 2). Both frames
  // must be full size, as the loop does not look at their lengths.
  for (int i = 0; i < SCREEN_W * SCREEN_H; ++i)
    if (a[i] != b[i]) s.insert({i % SCREEN_W, i / SCREEN_W});
  return s;
}

::testing::AssertionResult SameFrame(const Frame& a, const Frame& b, Rect r) {
  const size_t whole = static_cast<size_t>(SCREEN_W) * SCREEN_H;
  // Must come before Changed, which would read past the end of the empty frame ReadSnap returns on
  // failure.
  if (a.size() != whole || b.size() != whole) return ::testing::AssertionFailure() << "a frame is missing";
  Pixels d;
  for (auto p : Changed(a, b))
    if (AllIn({p}, r)) d.insert(p);
  if (d.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << d.size() << " pixels differ within " << Bounds(d);
}

void Fill(int col) {
  setfillstyle(SOLID_FILL, col);
  bar(0, 0, SCREEN_W - 1, SCREEN_H - 1);
}

// Use a col other than 0: the screen is cleared to 0, so asking for that colour would also return
// the untouched background.
Pixels Drawn(const std::function<void()>& draw, int col, Rect r) {
  const Frame keep = Snapshot();
  Fill(0);
  draw();
  const Pixels s = ColourIn(Snapshot(), col, r);
  for (int y = 0; y < SCREEN_H; ++y)
    for (int x = 0; x < SCREEN_W; ++x) putpixel(x, y, At(keep, x, y));
  return s;
}

Pixels Glyphs(const char* text, TStyle ts, int x, int y) {
  return Drawn([&] { DText2(x, y, text, ts.c, ts.d, ts.g, 0, ts.jh, ts.jv, 1, 1); }, 1);
}

std::vector<uint32_t> ReadRgb(const std::string& path, int* w, int* h) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) return {};
  // Asks libpng for three bytes per pixel whatever the file holds; the packing loop below relies
  // on it. Bytes AA 55 00 become 0xAA5500.
  img.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, bytes.data(), 0, nullptr)) {
    png_image_free(&img);
    return {};
  }
  if (w) *w = static_cast<int>(img.width);
  if (h) *h = static_cast<int>(img.height);
  std::vector<uint32_t> rgb(bytes.size() / 3);
  for (size_t i = 0; i < rgb.size(); ++i)
    rgb[i] = (uint32_t{bytes[3 * i]} << 16) | (uint32_t{bytes[3 * i + 1]} << 8) | bytes[3 * i + 2];
  return rgb;
}

Frame ReadSnap(const std::string& path) {
  int w = 0, h = 0;
  std::vector<uint32_t> rgb = ReadRgb(path, &w, &h);
  // Also catches an unreadable file, since ReadRgb then leaves w and h at 0.
  if (w != SCREEN_W || h != SCREEN_H) return {};
  Frame f(rgb.size(), 255);
  for (size_t i = 0; i < rgb.size(); ++i)
    for (int c = 0; c < 16; ++c)
      if (rgb[i] == EGA_RGB[c]) f[i] = static_cast<uint8_t>(c);
  return f;
}

void ExpectSameAsReference(const std::string& actual, const std::string& reference, const std::string& keep_dir,
                           const std::string& name) {
  std::vector<uint32_t> a = ReadRgb(actual), r = ReadRgb(reference);
  ASSERT_FALSE(a.empty()) << "cannot read " << actual;
  size_t diff = 0, first = 0;
  // Counts differences over the shorter length and notes only the first one's index. Images of
  // unequal length still fail below, even with diff at 0.
  for (size_t i = 0; i < a.size() && i < r.size(); ++i)
    if (a[i] != r[i] && diff++ == 0) first = i;
  if (diff == 0 && a.size() == r.size()) return;
  const std::string kept = keep_dir + "/" + name + ".actual.png";
  std::error_code ec;
  // With ec a failed copy does not throw, so the mismatch itself is still reported.
  std::filesystem::copy_file(actual, kept, std::filesystem::copy_options::overwrite_existing, ec);
  if (r.empty())
    ADD_FAILURE() << "cannot read " << reference << "; the actual screen is in " << kept;
  else
    ADD_FAILURE() << name << ": " << diff << " pixels differ from " << reference << ", first at ("
                  << first % SCREEN_W << ", " << first / SCREEN_W << "); the actual screen is in " << kept;
}

}  // namespace support
