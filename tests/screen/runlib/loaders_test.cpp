#include <cstring>
#include <filesystem>
#include <string>

#include "KEYMOUSE/Key.h"
#include "RUNLIB/loaders.h"
#include "platform/dos/testing.h"
#include "tests/support/script.h"

namespace runlib_test {
using namespace support;
namespace {

void Put32(std::string& s, std::size_t at, unsigned v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (8 * i));
}

// An uncompressed 4-bit BMP: 118 bytes of headers and colour table, then
// `data` bytes of pixels numbered from 0.
std::string Bmp(unsigned width, unsigned height, std::size_t data) {
  std::string s(118, '\0');
  s[0] = 'B';
  s[1] = 'M';
  Put32(s, 2, static_cast<unsigned>(118 + data));
  Put32(s, 10, 118);
  Put32(s, 14, 40);
  Put32(s, 18, width);
  Put32(s, 22, height);
  s[26] = 1;
  s[28] = 4;
  for (int i = 0; i < 64; ++i) s[54 + i] = static_cast<char>(0x55);  // a colour table nobody reads
  for (std::size_t i = 0; i < data; ++i) s += static_cast<char>(i);
  return s;
}

class LoadImageFileTest : public ScreenTest {};

TEST_F(LoadImageFileTest, ReadsTheSizeAndThePixelsAfterTheHeader) {
  struct Case {
    unsigned width, height, l, a;
    std::size_t data;
  };
  // Only the low 16 bits of the sizes count; the last 4 bytes of a row of
  // 16 pixels in a 10-wide picture are its padding.
  for (Case c : {Case{10, 3, 10, 3, 24}, Case{256, 255, 256, 255, 256 * 255 / 2}, Case{0x10008, 0xFFFF0002, 8, 2, 8}}) {
    WriteFile("FIGURA.BMP", Bmp(c.width, c.height, c.data));
    Image im;
    LoadImageFile(im, "figura.bmp");
    EXPECT_EQ(im.l, c.l);
    EXPECT_EQ(im.a, c.a);
    ASSERT_NE(im.n, nullptr);
    for (std::size_t i = 0; i < c.data; ++i) ASSERT_EQ(im.n[i], static_cast<unsigned char>(i)) << i;
    im.Free();
  }
}

TEST_F(LoadImageFileTest, NoPixelsWhenTheyCannotBeHad) {
  struct Case {
    const char* why;
    std::string file;
    long allocations;
  };
  for (const Case& c : {Case{"truncated data", Bmp(10, 3, 23), -1}, Case{"truncated header", Bmp(10, 3, 0).substr(0, 60), -1},
                        Case{"65536 stored pixels", Bmp(256, 256, 32768), -1},
                        Case{"no memory", Bmp(10, 3, 24), 1}}) {
    WriteFile("FIGURA.BMP", c.file);
    dos::testing::fail_allocations_after(c.allocations);  // the first block is the error area's
    Image im;
    LoadImageFile(im, "FIGURA.BMP");
    EXPECT_EQ(im.n, nullptr) << c.why;
    dos::testing::reset();
  }
}

class LoadMenuFileTest : public ScreenTest {};

TEST_F(LoadMenuFileTest, ReadsADosMenuFile) {
  // CR LF line ends and a closing Ctrl-Z, as a DOS editor leaves them.
  std::filesystem::copy_file(ORSEL_FIXTURES "/runlib/MENU.MNU", dir / "MENU.MNU");
  Menu m;
  LoadMenuFile(m, "menu.mnu");
  ASSERT_EQ(m.nt, 2);
  EXPECT_STREQ(m.tit[0], "File");
  EXPECT_STREQ(m.tit[1], "Aiuto");
  ASSERT_EQ(m.nm[0], 2);
  ASSERT_EQ(m.nm[1], 1);
  EXPECT_STREQ(m.voc[0][0], "Apri");
  EXPECT_STREQ(m.voc[0][1], "Esci");
  EXPECT_STREQ(m.voc[1][0], "Informazioni");
}

// Both loaders end the system when the user gives up at the retry question.
TEST_F(LoadMenuFileTest, AFileThatCannotBeOpenedEndsTheSystem) {
  for (auto load : {+[] { Image im; LoadImageFile(im, "MANCA.BMP"); }, +[] { Menu m; LoadMenuFile(m, "MANCA.MNU"); }}) {
    script.Key(INV).Key(ESC);  // one retry, then give up
    EXPECT_EQ(ExitCode(load), 0);
    EXPECT_TRUE(script.Spent());
  }
}

}  // namespace
}  // namespace runlib_test
