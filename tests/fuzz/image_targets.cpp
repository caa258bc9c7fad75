// The picture readers: BMP files and the toolkit's compact records. An
// image read has pixels only within the reader's limits, draws anywhere on
// or off the screen in every orientation, and the compact records keep
// their boundaries whether or not memory is left for their pixels.
#include <cstring>
#include <string>
#include <vector>

#include "RUNLIB/loaders.h"
#include "platform/dos.h"
#include "platform/dos/testing.h"
#include "platform/graphics.h"
#include "tests/fuzz/support.h"
#include "tests/fuzz/targets.h"

namespace fuzz {
namespace {

void CheckLimits(const Image& im) {
  if (!im.n) return;
  FUZZ_CHECK(im.l <= 0xFFFF && im.a <= 0xFFFF);
  FUZZ_CHECK(im.Bytes() > 0 && im.Bytes() * 2 < 65536);
}

void DrawEverywhere(Image& im) {
  const int places[][2] = {{0, 0}, {-7, -3}, {SCREEN_W - 5, SCREEN_H - 2}, {-100000, 5}};
  for (const auto& p : places)
    for (int di = -1; di <= 4; ++di) im.Show(p[0], p[1], di, bmp);
}

struct Record {
  unsigned l, a;
  std::string pixels;  // empty without pixels
  bool operator==(const Record&) const = default;
};

std::vector<Record> ReadAll(const char* name) {
  std::vector<Record> v;
  std::FILE* f = dos::fopen(name, "rb");
  FUZZ_CHECK(f != nullptr);
  for (int c; (c = std::fgetc(f)) != EOF;) {
    std::ungetc(c, f);
    Image im;
    im.Read(f);
    CheckLimits(im);
    v.push_back({im.l, im.a, im.n ? std::string(reinterpret_cast<char*>(im.n), im.Bytes()) : std::string()});
    if (v.size() <= 2) DrawEverywhere(im);
    im.Free();
  }
  std::fclose(f);
  return v;
}

}  // namespace

void Bmp(const uint8_t* data, std::size_t size) {
  ClearFolder();
  WriteFile("IMG.BMP", data, size);
  StartScreen();
  Image im;
  LoadImageFile(im, "img.bmp");
  CheckLimits(im);
  if (im.n) FUZZ_CHECK(size >= 118 + im.Bytes());
  DrawEverywhere(im);
  im.Free();

  dos::testing::fail_allocations_after(0);
  Image none;
  LoadImageFile(none, "IMG.BMP");
  FUZZ_CHECK(none.n == nullptr);
  DrawEverywhere(none);
  dos::testing::reset();
}

void Compact(const uint8_t* data, std::size_t size) {
  ClearFolder();
  WriteFile("IMG.CMP", data, size);
  StartScreen();
  const std::vector<Record> records = ReadAll("IMG.CMP");
  FUZZ_CHECK(records.size() <= size / 2 + 1);

  // What was read with pixels writes and reads back the same.
  std::vector<Record> kept;
  std::FILE* out = dos::fopen("OUT.CMP", "wb");
  FUZZ_CHECK(out != nullptr);
  for (const Record& r : records) {
    if (r.pixels.empty()) continue;
    Image im;
    im.l = r.l;
    im.a = r.a;
    im.n = reinterpret_cast<unsigned char*>(const_cast<char*>(r.pixels.data()));
    FUZZ_CHECK(im.Write(out) == 1);
    kept.push_back(r);
  }
  FUZZ_CHECK(std::fclose(out) == 0);
  FUZZ_CHECK(ReadAll("OUT.CMP") == kept);

  // Without memory every record is passed over whole: the same sizes follow.
  dos::testing::fail_allocations_after(0);
  std::vector<Record> bare = ReadAll("IMG.CMP");
  dos::testing::reset();
  FUZZ_CHECK(bare.size() == records.size());
  for (std::size_t i = 0; i < bare.size(); ++i) {
    FUZZ_CHECK(bare[i].pixels.empty());
    FUZZ_CHECK(bare[i].l == records[i].l && bare[i].a == records[i].a);
  }
}

}  // namespace fuzz
