/*
 * These tests call the mouse driver through int 33h with a function number in ax, then look at the
 * registers it returns or at the cursor the presenter would draw. Pointer moves come in as posted
 * events, and a keyboard test has to follow each one before its effect can be checked. Tests begin
 * with function 0 to start from a known driver state.
 */
#include "fixture.h"

using platform::InputEvent;
namespace input = platform::input;

namespace {

// bx comes after the coordinates because few calls set it. Registers not given are zero, and the
// block is returned after the call so that answers can be read from it.
dos::MouseRegs call(uint16_t fn, uint16_t cx = 0, uint16_t dx = 0, uint16_t si = 0, uint16_t di = 0,
                    uint16_t bx = 0, const uint16_t* masks = nullptr) {
  dos::MouseRegs r{};
  r.ax = fn;
  r.bx = bx;
  r.cx = cx;
  r.dx = dx;
  r.si = si;
  r.di = di;
  dos::int33(r, masks);
  return r;
}

bool visible() { return platform::cursor().visible; }

}  // namespace

TEST_F(InputTest, ResetAnswersPresentAndLeavesTheCursorHidden) {
  EXPECT_FALSE(visible());
  EXPECT_EQ(call(0).ax, 0xFFFF);
  EXPECT_FALSE(visible());
  call(1);
  EXPECT_TRUE(visible());
  call(0);  // a second reset hides it again
  EXPECT_FALSE(visible());
}

// Count the outstanding hides: the reset leaves one, the first show brings it to 0 and the second
// show keeps it there. Had that extra show been saved up, the next hide would leave the cursor
// visible.
TEST_F(InputTest, HidesNestAndAShowWithoutAHideDoesNothing) {
  call(0);
  call(1);
  call(1);  // nothing outstanding: no effect
  call(2);
  EXPECT_FALSE(visible());
  call(2);
  call(1);
  EXPECT_FALSE(visible());  // the inner pair
  call(1);
  EXPECT_TRUE(visible());
}

TEST_F(InputTest, ConditionalOffHidesInsideItsRectangleUntilTheNextShow) {
  call(0);
  call(1);
  // The area spans x 100 to 300 and y 100 to 200, edges included: 100 and 300 hide the cursor, 99
  // and 301 do not.
  call(0x10, 300, 200, 100, 100);  // corners in either order
  const struct {
    int x, y;
    bool visible;
  } rows[] = {{99, 150, true}, {100, 100, false}, {300, 200, false}, {301, 200, true}};
  for (const auto& r : rows) {
    input::post(InputEvent::mouse(r.x, r.y, 0));
    dos::kbhit();
    EXPECT_EQ(visible(), r.visible) << r.x << "," << r.y;
  }
  input::post(InputEvent::mouse(150, 150, 0));
  dos::kbhit();
  // The pointer stays at 150,150, inside the old area, so a visible cursor proves that the area
  // itself is gone.
  call(2);
  call(1);  // the show ends the area
  EXPECT_TRUE(visible());
}

TEST_F(InputTest, RangeConfinesThePointerAndPositionIsSetWithin) {
  call(0);
  call(7, 400, 100);  // min and max in either order
  call(8, 50, 300);
  const struct {
    int x, y, cx, cy;
  } rows[] = {{0, 0, 100, 50}, {639, 479, 400, 300}, {200, 200, 200, 200}};
  for (const auto& r : rows) {
    input::post(InputEvent::mouse(r.x, r.y, 2));
    dos::kbhit();
    dos::MouseRegs s = call(3);
    EXPECT_EQ(s.cx, r.cx);
    EXPECT_EQ(s.dx, r.cy);
    EXPECT_EQ(s.bx, 2);
  }
  // Setting a position obeys the same limits as moving: 700,10 becomes 400,50.
  call(4, 700, 10);
  dos::MouseRegs s = call(3);
  EXPECT_EQ(s.cx, 400);
  EXPECT_EQ(s.dx, 50);
  call(0);  // the reset gives the whole screen back
  input::post(InputEvent::mouse(639, 0, 0));
  dos::kbhit();
  EXPECT_EQ(call(3).cx, 639);
}

TEST_F(InputTest, GraphicsCursorIsWhatThePresenterGets) {
  uint16_t masks[32];
  // Row i of the second half is row i of the first plus one, 0x3333 against 0x3334 for row 3, so
  // swapped halves would be noticed. The last word wraps from 0xFFFF to 0.
  for (int i = 0; i < 32; ++i) masks[i] = static_cast<uint16_t>(0x1111 * (i % 16) + (i >= 16 ? 1 : 0));
  call(0);
  call(9, 7, 0, 0, 0, 4, masks);  // hot spot x in bx, y in cx
  input::post(InputEvent::mouse(33, 44, 0));
  dos::kbhit();
  platform::CursorImage c = platform::cursor();
  EXPECT_EQ(c.hot_x, 4);
  // The position is the pointer's own, with the hot spot not subtracted: x stays 33, not 29.
  EXPECT_EQ(c.hot_y, 7);
  EXPECT_EQ(c.x, 33);
  EXPECT_EQ(c.y, 44);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(c.screen_mask[i], masks[i]);
    EXPECT_EQ(c.cursor_mask[i], masks[16 + i]);
  }
}
