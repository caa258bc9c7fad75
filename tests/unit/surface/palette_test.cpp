/*
 * Checks the palette between stored colour indices and the RGB frame shown. Drawing writes indices
 * and the palette is applied when the frame is converted, so changing an entry recolours what is
 * already drawn. The tests compare both sides of that conversion, the dirty flag that both kinds
 * of change must raise, and a PNG read back through libpng.
 */
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "tests/unit/surface/surface_helpers.h"

namespace surface_test {
namespace {

using Palette = Surface;

// Indexed by colour number, as 0xRRGGBB. Entry 6 is brown, with green at one third, and breaks the
// pattern of the other dark colours.
const uint32_t kDefaultRgb[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                  0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                  0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

TEST_F(Palette, DefaultPaletteShowsTheEgaColours) {
  for (int i = 0; i < 16; ++i) EXPECT_EQ(platform::palette_rgb(i), kDefaultRgb[i]) << i;
  palettetype p;
  getpalette(&p);
  EXPECT_EQ(p.size, 16);
  // Palette entries hold six-bit EGA colours, not indices: 20 is 010100, red at two thirds and
  // green at one third, which gives 0xAA5500. The 56 below is 111000, all three at one third,
  // which gives 0x555555.
  EXPECT_EQ(p.colors[6], 20);
  EXPECT_EQ(p.colors[8], 56);
}

TEST_F(Palette, BlackoutKeepsTheFrameAndRestoreShowsItAgain) {
  setfillstyle(SOLID_FILL, 14);
  bar(10, 10, 20, 20);
  for (int i = 0; i < 16; ++i) setpalette(i, 0);
  std::vector<uint32_t> rgb(SCREEN_W * SCREEN_H);
  platform::framebuffer_rgb(rgb.data());
  EXPECT_EQ(rgb[15 * SCREEN_W + 15], 0u);
  EXPECT_EQ(platform::pixel(15, 15), 14);  // the indices stay

  setallpalette(getdefaultpalette());
  platform::framebuffer_rgb(rgb.data());
  // The pixel at (15, 15) lies inside the bar and still holds index 14, so it shows yellow again
  // without being redrawn.
  EXPECT_EQ(rgb[15 * SCREEN_W + 15], 0xFFFF55u);
  EXPECT_EQ(rgb[0], 0u);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(platform::palette_rgb(i), kDefaultRgb[i]) << i;
}

TEST_F(Palette, AnEntryTakesAnyEgaColour) {
  // The low three bits add 0xAA to blue, green and red, the high three add 0x55. Bits 2 and 5
  // together give red 0xAA + 0x55 = 0xFF.
  setpalette(1, 0b100100);  // red, full
  EXPECT_EQ(platform::palette_rgb(1), 0xFF0000u);
  setpalette(1, 0b011011);  // cyan at one and two thirds: full green and blue
  EXPECT_EQ(platform::palette_rgb(1), 0x00FFFFu);
  getdefaultpalette()->colors[1] = 5;  // a caller spoiling its copy
  EXPECT_EQ(getdefaultpalette()->colors[1], 1);
}

TEST_F(Palette, DrawingAndPaletteChangesMarkTheFrameDirty) {
  platform::clear_frame_dirty();
  EXPECT_FALSE(platform::frame_dirty());
  putpixel(1, 1, 1);
  EXPECT_TRUE(platform::frame_dirty());
  // The flag stays up until cleared, so it is lowered before each step to tie the next reading to
  // one call.
  platform::clear_frame_dirty();
  setpalette(3, 0);
  EXPECT_TRUE(platform::frame_dirty());
  platform::clear_frame_dirty();
  EXPECT_EQ(getpixel(1, 1), 1u);  // reading is not drawing
  EXPECT_FALSE(platform::frame_dirty());
}

TEST_F(Palette, WritePngGivesThePresentedFrame) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "orsel_surface_test.png";
  // Colour 6 has three different channel bytes, so swapped channels would show. Only row 0 is
  // filled, which also lets the second row reveal a wrong row length.
  setfillstyle(SOLID_FILL, 6);
  bar(0, 0, 639, 0);
  ASSERT_TRUE(platform::write_png(path.string().c_str()));

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.string().c_str()));
  EXPECT_EQ(image.width, 640u);
  EXPECT_EQ(image.height, 480u);
  // The format is chosen after the header is read and before the buffer is sized, because
  // PNG_IMAGE_SIZE depends on it.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  EXPECT_EQ(rgb[0], 0xAA);
  EXPECT_EQ(rgb[1], 0x55);
  EXPECT_EQ(rgb[2], 0x00);
  EXPECT_EQ(rgb[3 * SCREEN_W], 0x00);  // the next row is black
  std::filesystem::remove(path);

  // The parent folder does not exist, so the file cannot be created and the call must report it.
  EXPECT_FALSE(platform::write_png((std::filesystem::temp_directory_path() / "no-such-dir" / "x.png").string().c_str()));
}

}  // namespace
}  // namespace surface_test
