/*
 * Checks how SceltaT turns mouse states into a choice among a row of buttons. It is called once
 * per input step and keeps its progress in the buttons themselves: p holds the look (0 released, 1
 * pressed, 2 selected), ct the tick of the press and ni the repeat count. It returns the index of
 * the chosen button, or -1 while there is none.
 */
#include "GOBJ/SceltaT.h"

#include "platform/dos.h"
#include "screen.h"

namespace gobjtest {
namespace {

// Four buttons in a row: button i on (10 + 50i, 100)-(50 + 50i, 120).
class Selection : public Screen {
 protected:
  PulText b[4];
  void SetUp() override {
    Screen::SetUp();
    for (int i = 0; i < 4; ++i) b[i].SetShow(10 + 50 * i, 100, 50 + 50 * i, 120, fnorm, "B", tnorm, pul);
  }
  // One pass: one input step, one call.
  int Pass(const InputEvent& e, int modo = 0) {
    platform::input::post(e);
    platform::input::step();
    return SceltaT(4, b, modo);
  }
  // A pass without new input, as when the mouse is held still while time goes by.
  int Pass(int modo = 0) { return SceltaT(4, b, modo); }
  int PressedCount() {
    int n = 0;
    for (const auto& x : b) n += x.p == 1;
    return n;
  }
};

// A choice is reported once, on release, and belongs to the button under the mouse then, not to
// the one first pressed. Both corners count as inside: (160, 100) and (200, 120) each hit button
// 3.
TEST_F(Selection, PassesOfAGesture) {
  struct Case {
    const char* name;
    std::vector<InputEvent> evs;
    std::vector<int> results;
    int last_pressed;  // -1: all released at the end
  } cases[] = {
      {"click", {M(120, 110, 1), M(120, 110, 0), M(120, 110, 0)}, {-1, 2, -1}, -1},
      {"drag to the next and release", {M(120, 110, 1), M(170, 110, 1), M(170, 110, 0)}, {-1, -1, 3}, -1},
      {"drag off and release", {M(120, 110, 1), M(120, 300, 1), M(120, 300, 0)}, {-1, -1, -1}, -1},
      {"press and hold", {M(120, 110, 1), M(121, 111, 1), M(122, 112, 1)}, {-1, -1, -1}, 2},
      {"drag onto a button", {M(5, 110, 1), M(20, 110, 1)}, {-1, -1}, 0},
      {"edges are inside", {M(160, 100, 1), M(160, 100, 0), M(200, 120, 1), M(200, 120, 0)}, {-1, 3, -1, 3}, -1},
      {"gap between buttons", {M(55, 110, 1), M(55, 110, 0)}, {-1, -1}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Draws the buttons again, released, so that a case ending with one held does not affect the
    // next.
    SetUp();
    std::vector<int> got;
    for (const auto& e : c.evs) {
      got.push_back(Pass(e));
      EXPECT_LE(PressedCount(), 1);
    }
    EXPECT_EQ(got, c.results);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b[i].p, i == c.last_pressed ? 1 : 0) << i;
  }
}

TEST_F(Selection, ClickMarksTheButton) {
  Pass(M(120, 110, 1));
  EXPECT_EQ(b[2].ni, 0u);
  EXPECT_EQ(platform::pixel(111, 101), 8);  // drawn pressed
  Pass(M(120, 110, 0));
  EXPECT_EQ(b[2].ni, 0xFFFFu);
  EXPECT_EQ(platform::pixel(111, 101), 15);  // and released
}

// Held over a button in modo 1: the first repeat 0.5 s after the press (the
// first whole tick past it, 10 ticks), then one more per 0.03 s of holding,
// at most one per step.
TEST_F(Selection, AutoRepeat) {
  // The clock runs at about 18.2 ticks a second. Tick 10 is 0.549 s, past the repeats due at 0.50
  // and 0.53 but not 0.56, so two fire; tick 11, at 0.604 s, passes 0.56 and 0.59.
  Pass(M(70, 110, 1), 1);
  ASSERT_EQ(b[1].p, 1);
  const long start = b[1].ct;
  EXPECT_EQ(start, dos::clock());
  std::vector<long> fired;
  while (dos::clock() - start < 14) {
    // Steps far shorter than a tick leave room for two repeats within one tick, at one per step.
    platform::headless::advance_ms(5);
    if (Pass(1) == 1) fired.push_back(dos::clock() - start);
  }
  const std::vector<long> expected = {10, 10, 11, 11, 12, 12, 13, 13};
  // The loop may end with a repeat on tick 14, so only the first eight are compared.
  ASSERT_GE(fired.size(), expected.size());
  EXPECT_EQ(std::vector<long>(fired.begin(), fired.begin() + 8), expected);
  EXPECT_EQ(b[1].ni, fired.size());
}

TEST_F(Selection, NoRepeatInClickMode) {
  Pass(M(70, 110, 1));
  // Three seconds of holding, well past the 0.5 s delay of modo 1.
  for (int i = 0; i < 300; ++i) {
    platform::headless::advance_ms(10);
    ASSERT_EQ(Pass(), -1);
  }
  EXPECT_EQ(Pass(M(70, 110, 0)), 1);
}

TEST_F(Selection, SelectedButtonPopsUpWhenAnotherIsPressed) {
  b[0].Aggiorna(2);
  EXPECT_EQ(Pass(M(120, 110, 0)), -1);  // never taken for a held button
  EXPECT_EQ(b[0].p, 2);
  EXPECT_EQ(Pass(M(120, 110, 1)), -1);
  EXPECT_EQ(b[0].p, 0);
  EXPECT_EQ(b[2].p, 1);
  EXPECT_EQ(platform::pixel(11, 101), 15);  // drawn released
}

// The press turns state 2 into 1, and the release leaves 0: the selection does not come back.
TEST_F(Selection, SelectedButtonCanBeClicked) {
  b[2].Aggiorna(2);
  Pass(M(120, 110, 1));
  EXPECT_EQ(b[2].p, 1);
  EXPECT_EQ(Pass(M(120, 110, 0)), 2);
  EXPECT_EQ(b[2].p, 0);
}

TEST_F(Selection, OverlappingButtonsLowerIndexWins) {
  PulText o[2];
  o[0].SetShow(10, 10, 60, 30, fnorm, "A", tnorm, pul);
  o[1].SetShow(40, 10, 90, 30, fnorm, "B", tnorm, pul);
  // x 50 lies on both buttons, 10 to 60 and 40 to 90.
  platform::input::post(M(50, 20, 1));
  platform::input::step();
  EXPECT_EQ(SceltaT(2, o, 0), -1);
  EXPECT_EQ(o[0].p, 1);
  EXPECT_EQ(o[1].p, 0);
  platform::input::post(M(50, 20, 0));
  platform::input::step();
  EXPECT_EQ(SceltaT(2, o, 0), 0);
}

}  // namespace
}  // namespace gobjtest
