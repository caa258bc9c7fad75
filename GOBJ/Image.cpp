/*
 * Loads 4-bit pictures from a BMP or compact stream, writes the compact form and draws pixel by
 * pixel. Both readers set the width and height before ReadData, which works out the amount to
 * allocate from them. They also overwrite n without releasing it, so pixels already owned must go
 * through Free first. After a failed read n is null, which Write and Dis check.
 */
#include "GOBJ/Image.h"

#include "GOBJ/cursor.h"
#include "platform/dos.h"
#include "platform/graphics.h"

namespace {

// Fewer than 65536 stored pixels, the most a 16-bit count numbers; larger
// pictures are beyond the reader.
constexpr unsigned long MAX_PIXELS = 65536;
constexpr unsigned int COMPACT_MAX = 255;

// An uncompressed 4-bit BMP: 14 bytes of file header, 40 of information
// header and a 16-entry colour table, then the pixels.
constexpr int BMP_HEADER = 118;
constexpr int BMP_WIDTH = 18;
constexpr int BMP_HEIGHT = 22;

unsigned Word(const unsigned char* p) { return p[0] | p[1] << 8; }

}  // namespace

bool Image::ReadData(std::FILE* f) {
  n = nullptr;
  unsigned long size = Bytes();
  // Two pixels share a byte, so size * 2 is the pixel count: 256 by 256 makes 65536 and is
  // refused. An empty picture is refused as well.
  if (size == 0 || size * 2 >= MAX_PIXELS) return false;
  n = static_cast<unsigned char*>(dos::farmalloc(size));
  if (!n) {
    // Passed over by reading: the program's own streams seek only back to
    // their start.
    unsigned char skip[256];
    for (unsigned long left = size; left > 0;) {
      const std::size_t got = std::fread(skip, 1, left < sizeof skip ? left : sizeof skip, f);
      // Ends the loop when the stream runs out before the record does.
      if (got == 0) break;
      left -= got;
    }
    return false;
  }
  if (std::fread(n, 1, size, f) != size) {
    Free();
    return false;
  }
  return true;
}

void Image::Read(std::FILE* f) {
  int w = std::fgetc(f);
  int h = std::fgetc(f);
  n = nullptr;
  l = a = 0;
  if (w == EOF || h == EOF) return;
  l = static_cast<unsigned>(w);
  a = static_cast<unsigned>(h);
  ReadData(f);
}

void Image::ReadBmp(std::FILE* f) {
  unsigned char h[BMP_HEADER];
  n = nullptr;
  l = a = 0;
  if (std::fread(h, 1, BMP_HEADER, f) == BMP_HEADER) {
    l = Word(h + BMP_WIDTH);
    a = Word(h + BMP_HEIGHT);
    ReadData(f);
  }
}

int Image::Write(std::FILE* f) {
  if (!n || l > COMPACT_MAX || a > COMPACT_MAX) return 0;
  std::fputc(static_cast<int>(l), f);
  std::fputc(static_cast<int>(a), f);
  return std::fwrite(n, 1, Bytes(), f) == Bytes() ? 1 : 0;
}

void Image::Show(int x, int y, int di, Palette col) {
  HiddenCursor hide;
  Dis(x, y, di, col);
}

void Image::Dis(int x, int y, int di, Palette col) {
  if (!n || di < 0 || di > 3) return;
  const int w = static_cast<int>(l), h = static_cast<int>(a), r = static_cast<int>(Row());
  const long total = static_cast<long>(r) * h;
  for (long i = 0; i < total; ++i) {
    int j = static_cast<int>(i % r);
    // Skips the padding: a width of 13 is stored as 16, and columns 13 to 15 are not drawn.
    if (j >= w) continue;
    unsigned char byte = n[i / 2];
    // Rows hold a multiple of 8 pixels, so each starts on a whole byte and an even i is always a
    // high nibble.
    int c = col.col[i % 2 == 0 ? byte >> 4 : byte & 0x0F];
    if (c >= 16) continue;
    int k = static_cast<int>(i / r);
    // Here k counts rows from the bottom. The first stored pixel, bottom left, lands at the bottom
    // left, top left, top right or bottom right for di 0 to 3.
    switch (di) {
      case 0: putpixel(x + j, y + h - 1 - k, c); break;
      case 1: putpixel(x + k, y + j, c); break;
      case 2: putpixel(x + w - 1 - j, y + k, c); break;
      default: putpixel(x + h - 1 - k, y + w - 1 - j, c); break;
    }
  }
}

void Image::Free() {
  if (n) dos::farfree(n);
  // Makes a second Free on this image harmless; copies still hold the old address.
  n = nullptr;
}
