/*
 * Checks saving a screen rectangle into memory and putting it back, with its size, clipping and
 * combining operations. Most tests draw, save with getimage, change the screen and compare after
 * putimage. The buffer is sized by imagesize from the same corners, which is what keeps getimage
 * within it.
 */
#include <vector>

#include "tests/unit/surface/surface_helpers.h"

namespace surface_test {
namespace {

using Images = Surface;

// A pattern in which every pixel differs from its neighbours.
void scribble() {
  for (int y = 0; y < SCREEN_H; ++y)
    for (int x = 0; x < SCREEN_W; ++x) putpixel(x, y, (x * 7 + y * 3 + x * y) & 15);
}

// The two pointers form a range, so this is a copy of the frame that later drawing does not alter.
std::vector<uint8_t> frame() { return {platform::framebuffer(), platform::framebuffer() + SCREEN_W * SCREEN_H}; }

TEST_F(Images, TheLargestWindowFitsIn64K) {
  // Both corners count: 374 pixels by 243 rows. At two pixels a byte a row takes 187 bytes, so
  // with the 4-byte header the image takes 45445. A single pixel still needs a whole byte, hence 5
  // below.
  EXPECT_EQ(imagesize(133, 118, 506, 360), 4u + 187u * 243u);
  EXPECT_LT(imagesize(133, 118, 506, 360), 65536u);
  EXPECT_EQ(imagesize(0, 0, 0, 0), 5u);
  EXPECT_EQ(imagesize(10, 10, 2, 2), imagesize(2, 2, 10, 10));
}

TEST_F(Images, CopyPutRestoresExactly) {
  for (Box r : {Box{100, 50, 473, 292}, Box{3, 4, 9, 6}, Box{0, 0, 639, 479}}) {  // even and odd widths
    platform::reset_surface();
    scribble();
    const std::vector<uint8_t> before = frame();
    std::vector<uint8_t> image(imagesize(r.left, r.top, r.right, r.bottom));
    getimage(r.left, r.top, r.right, r.bottom, image.data());
    // Blanking the area first means that the frames match only if putimage really redraws it.
    setfillstyle(SOLID_FILL, 0);
    bar(r.left, r.top, r.right, r.bottom);
    putimage(r.left, r.top, image.data(), COPY_PUT);
    EXPECT_EQ(frame(), before) << r;
  }
}

TEST_F(Images, ImagesAreClippedAtTheScreenEdges) {
  scribble();
  // Saved half off the screen: the visible part comes back in place.
  std::vector<uint8_t> image(imagesize(630, 470, 649, 489));
  // The buffer is sized for the full 20 by 20 box although only 10 by 10 of it lies on the screen.
  getimage(630, 470, 649, 489, image.data());
  const std::vector<uint8_t> before = frame();
  setfillstyle(SOLID_FILL, 0);
  bar(630, 470, 639, 479);
  putimage(630, 470, image.data(), COPY_PUT);
  EXPECT_EQ(frame(), before);

  // Put across the right edge: nothing wraps onto the next rows.
  platform::reset_surface();
  std::vector<uint8_t> block(imagesize(0, 0, 9, 9));
  setfillstyle(SOLID_FILL, 7);
  bar(0, 0, 9, 9);
  getimage(0, 0, 9, 9, block.data());
  cleardevice();
  // Five columns fit before the right edge. The next put, at (-5, -5), shows only the block's last
  // five columns and rows, at 0 to 4.
  putimage(635, 100, block.data(), COPY_PUT);
  putimage(-5, -5, block.data(), COPY_PUT);
  Pixels expected;
  for (int y = 100; y <= 109; ++y)
    for (int x = 635; x <= 639; ++x) expected.insert({x, y});
  for (int y = 0; y <= 4; ++y)
    for (int x = 0; x <= 4; ++x) expected.insert({x, y});
  EXPECT_EQ(lit(7), expected);
}

TEST_F(Images, PutOperationsCombineWithTheScreen) {
  struct Case {
    int op;
    unsigned result;
  };
  // The two values cover all four pairs of screen and image bits, so each operation is checked
  // completely: XOR gives 1100, while NOT inverts the image to 1001 and ignores the screen.
  const unsigned dst = 0b1010, src = 0b0110;
  for (const Case& c : {Case{COPY_PUT, 0b0110}, Case{XOR_PUT, 0b1100}, Case{OR_PUT, 0b1110},
                        Case{AND_PUT, 0b0010}, Case{NOT_PUT, 0b1001}}) {
    platform::reset_surface();
    putpixel(5, 5, src);
    std::vector<uint8_t> image(imagesize(5, 5, 5, 5));
    getimage(5, 5, 5, 5, image.data());
    // The source colour had to be on the screen to be saved; only now does the destination replace
    // it.
    putpixel(5, 5, dst);
    putimage(5, 5, image.data(), c.op);
    EXPECT_EQ(getpixel(5, 5), c.result) << "op " << c.op;
  }
}

}  // namespace
}  // namespace surface_test
