// Image::Carica lives here, above the toolkit, because it opens through the
// retrying Fopen and ends the system through Exit.
#include <cstdio>

#include "GOBJ/Image.h"
#include "RUNLIB/files.h"
#include "RUNLIB/graph.h"

namespace {

// An uncompressed 4-bit BMP: 14 bytes of file header, 40 of information
// header and a 16-entry colour table, then the pixels.
constexpr int BMP_HEADER = 118;
constexpr int BMP_WIDTH = 18;
constexpr int BMP_HEIGHT = 22;

unsigned Word(const unsigned char* p) { return p[0] | p[1] << 8; }

}  // namespace

void Image::Carica(const char* fn) {
  std::FILE* f = Fopen(fn, "rb");
  if (!f) Exit();
  unsigned char h[BMP_HEADER];
  n = nullptr;
  l = a = 0;
  if (std::fread(h, 1, BMP_HEADER, f) == BMP_HEADER) {
    l = Word(h + BMP_WIDTH);
    a = Word(h + BMP_HEIGHT);
    ReadData(f);
  }
  std::fclose(f);
}
