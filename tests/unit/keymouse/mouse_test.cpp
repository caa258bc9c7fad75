/*
 * A Mouse object is driven against the emulated driver, and the results are checked both in its
 * own fields and in the cursor image the platform holds. The driver state is shared by all Mouse
 * objects, so a hide made through one counts for another. The remaining tests check the CURSORS
 * table itself, which supplies the masks and hot spots that get installed.
 */
#include <cstring>

#include "KEYMOUSE/Mouse.h"
#include "fixture.h"

using platform::InputEvent;
namespace input = platform::input;

namespace {

class MouseTest : public KeyMouseTest {
 protected:

  // Posting only queues the event; the keyboard test is what makes the driver take the new
  // position and buttons.
  static void step(int x, int y, unsigned buttons) {
    input::post(InputEvent::mouse(x, y, buttons));
    dos::kbhit();
  }
  // Compares the cursor really in use with a table entry: the first 16 words of the mask are the
  // screen mask, the next 16 the cursor mask. This catches a shape number that changed without its
  // image being installed.
  static bool installed(int shape) {
    platform::CursorImage c = platform::cursor();
    const CursorShape& s = CURSORS[shape];
    return c.hot_x == s.hot_x && c.hot_y == s.hot_y &&
           std::memcmp(c.screen_mask, s.mask, sizeof c.screen_mask) == 0 &&
           std::memcmp(c.cursor_mask, s.mask + 16, sizeof c.cursor_mask) == 0;
  }
};

}  // namespace

TEST_F(MouseTest, AttivaFindsTheDriverAndSelectsTheArrow) {
  Mouse m;
  // Starting from 5 gives the later check for 0 its meaning, since a field that merely began at 0
  // would pass otherwise.
  m.CM(5);
  EXPECT_NE(m.Attiva(), 0);
  EXPECT_EQ(m.Tm, 0);
  EXPECT_TRUE(installed(0));
  EXPECT_FALSE(platform::cursor().visible);  // until the first show
  m.AC();
  EXPECT_TRUE(platform::cursor().visible);
}

TEST_F(MouseTest, ShapeNumbersWrapAround) {
  Mouse m;
  m.Attiva();
  // There are 14 shapes, 0 to 13, so 14 comes round to 0 and -1 to 13. From the second row on,
  // each expected shape differs from the one before, so a stale image cannot pass.
  const struct {
    int asked, got;
  } rows[] = {{14, 0}, {-1, 13}, {6, 6}, {1, 1}, {13, 13}, {0, 0}};
  for (const auto& r : rows) {
    m.CM(r.asked);
    EXPECT_EQ(m.Tm, r.got) << r.asked;
    EXPECT_TRUE(installed(r.got)) << r.asked;
  }
}

TEST_F(MouseTest, NestedHidesKeepTheCursorOffUntilTheOuterShow) {
  // Only one object is activated, yet both act on the same hide depth: it goes 0, 1, 2, then back
  // to 1 with the cursor still off, then to 0 and on.
  Mouse outer, inner;
  outer.Attiva();
  outer.AC();
  outer.DC();
  inner.DC();
  EXPECT_FALSE(platform::cursor().visible);
  inner.AC();
  EXPECT_FALSE(platform::cursor().visible);
  outer.AC();
  EXPECT_TRUE(platform::cursor().visible);
  outer.AC();  // nothing outstanding
  outer.DC();
  EXPECT_FALSE(platform::cursor().visible);
}

TEST_F(MouseTest, SmReadsPositionAndButtons) {
  Mouse m;
  m.Attiva();
  const struct {
    unsigned buttons;
    unsigned char sin, des, cen;
  } rows[] = {{2, 0, 1, 0}, {1, 1, 0, 0}, {4, 0, 0, 1}, {7, 1, 1, 1}, {0, 0, 0, 0}};
  // Bit 1 sets PSin, bit 2 PDes and bit 4 PCen. The last row, coming after 7, shows that the flags
  // are cleared again and not just set.
  for (const auto& r : rows) {
    step(123, 45, r.buttons);
    m.SM();
    EXPECT_EQ(m.Xm, 123);
    EXPECT_EQ(m.Ym, 45);
    EXPECT_EQ(m.Bmouse, r.buttons);
    EXPECT_EQ(m.PSin, r.sin);
    EXPECT_EQ(m.PDes, r.des);
    EXPECT_EQ(m.PCen, r.cen);
  }
}

TEST_F(MouseTest, PositionRangeAndConditionalOff) {
  Mouse m;
  m.Attiva();
  m.AC();
  m.PC(200, 100);
  m.SM();
  EXPECT_EQ(m.Xm, 200);
  EXPECT_EQ(m.Ym, 100);

  m.RG(10, 20, 300, 200);
  // The pointer is sent outside the range on both axes and stops at its edge, 300,20. The next
  // block depends on that position.
  step(639, 0, 0);
  m.SM();
  EXPECT_EQ(m.Xm, 300);
  EXPECT_EQ(m.Ym, 20);

  // A marker value: it would be overwritten if the call went through the object's own registers.
  m.regs.ax = 0x1234;
  m.NC(250, 10, 310, 30);  // a register block of its own
  EXPECT_EQ(m.regs.ax, 0x1234);
  // The pointer already stands at 300,20, inside the rectangle, so the cursor goes off without any
  // movement.
  EXPECT_FALSE(platform::cursor().visible);
  step(100, 100, 0);
  EXPECT_TRUE(platform::cursor().visible);
  step(260, 20, 0);
  EXPECT_FALSE(platform::cursor().visible);
  // The pointer is still at 260,20, so the cursor can come back only if the rectangle has been
  // dropped.
  m.DC();
  m.AC();
  EXPECT_TRUE(platform::cursor().visible);
}

TEST_F(MouseTest, ShapesZeroOneAndSixHaveTheirMasks) {
  // The expected words are written out here and not taken from CURSORS, so an accidental edit of
  // that table fails with the shape and word number.
  const uint16_t arrow[32] = {
      0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F, 0x003F, 0x001F, 0x01FF,
      0x10FF, 0x30FF, 0x787F, 0xF87F, 0xFC7F, 0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00,
      0x7E00, 0x7F00, 0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000};
  const uint16_t hand[32] = {
      0xF3FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xE001, 0x8000, 0x0000, 0x0000, 0x0000, 0x0000,
      0x0000, 0x0000, 0x0000, 0x0000, 0x8001, 0x0000, 0x0C00, 0x0C00, 0x0C00, 0x0C00, 0x0C00,
      0x0DB6, 0x6DB6, 0x6DB6, 0x6FFE, 0x6FFE, 0x7FFE, 0x7FFE, 0x7FFE, 0x3FFC, 0x0000};
  const uint16_t hourglass[32] = {
      0x001F, 0x001F, 0x001F, 0x803F, 0x803F, 0xC07F, 0xE0FF, 0xF1FF, 0xF1FF, 0xE0FF, 0xC07F,
      0x803F, 0x803F, 0x001F, 0x001F, 0x001F, 0x0000, 0x7FC0, 0x0000, 0x3F80, 0x2A80, 0x1500,
      0x0A00, 0x0400, 0x0400, 0x0E00, 0x1B00, 0x3580, 0x2A80, 0x0000, 0x7FC0, 0x0000};
  const struct {
    int shape;
    const uint16_t* masks;
    int hx, hy;
  } rows[] = {{0, arrow, 0, 0}, {1, hand, 4, 0}, {6, hourglass, 6, 8}};
  for (const auto& r : rows) {
    EXPECT_EQ(CURSORS[r.shape].hot_x, r.hx);
    EXPECT_EQ(CURSORS[r.shape].hot_y, r.hy);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(CURSORS[r.shape].mask[i], r.masks[i]) << r.shape << " word " << i;
  }
}

TEST_F(MouseTest, EveryShapeHasItsHotSpotOnADrawnPixel) {
  const int hot[CURSOR_SHAPES][2] = {{0, 0}, {4, 0}, {0, 0}, {8, 0}, {7, 0}, {8, 8}, {6, 8},
                                     {0, 0}, {15, 0}, {0, 8}, {0, 0}, {7, 7}, {0, 2}, {4, 4}};
  for (int s = 0; s < CURSOR_SHAPES; ++s) {
    const CursorShape& c = CURSORS[s];
    EXPECT_EQ(c.hot_x, hot[s][0]) << s;
    EXPECT_EQ(c.hot_y, hot[s][1]) << s;
    // The leftmost pixel is the highest bit: hot_x 4 gives 0x0800. A clear bit in the screen mask
    // means that the cursor covers the screen there, which the hot spot must do.
    uint16_t bit = static_cast<uint16_t>(0x8000u >> c.hot_x);
    EXPECT_EQ(c.mask[c.hot_y] & bit, 0) << "shape " << s << ": the hot spot is transparent";
    // Comparing with the earlier shapes only is enough to test each pair once.
    for (int t = 0; t < s; ++t) EXPECT_NE(std::memcmp(c.mask, CURSORS[t].mask, sizeof c.mask), 0) << s << t;
  }
  // Shape 8 is the arrow mirrored.
  for (int i = 0; i < 32; ++i) {
    // Mirroring reverses the bits of each word, so 0x3FFF becomes 0xFFFC, and the hot spot moves
    // from x 0 to x 15.
    uint16_t a = CURSORS[0].mask[i], m = CURSORS[8].mask[i];
    for (int b = 0; b < 16; ++b) EXPECT_EQ((a >> b) & 1, (m >> (15 - b)) & 1);
  }
}
