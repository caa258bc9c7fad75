/*
 * Checks pictures stored with two pixels to a byte, then what is built on them: image buttons, a
 * group of buttons and a movie. The pictures are small arrays whose colours tell which stored
 * pixel landed where. Group tests post mouse events and take them in one pass at a time. Movie
 * tests move the clock by hand, so that times can be checked in exact ticks.
 */
#include <cstring>
#include <string>
#include <vector>

#include "GOBJ/Image.h"
#include "GOBJ/Movie.h"
#include "GOBJ/PulGraf.h"
#include "GOBJ/SceltaG.h"
#include "KEYMOUSE/Key.h"
#include "tests/support/script.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"

namespace runlib_test {
using namespace support;
namespace {

// Value v is drawn in colour v.
const Palette kSame = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};

// A 10 x 3 picture whose stored pixel (k, j) has the value 1 + (k * 16 + j) % 15,
// padding included, so every drawn pixel tells where it came from.
struct TenByThree {
  // Three rows of 16 half-byte pixels take 24 bytes. The image points into this same object, which
  // must therefore outlive its use.
  unsigned char data[24];
  Image im;
  TenByThree() {
    for (int i = 0; i < 48; ++i) {
      // Values run from 1 to 15 and never 0, so a drawn pixel cannot be mistaken for the black
      // surface.
      int v = 1 + i % 15;
      // The left pixel of a pair is the high half. The even step sets the whole byte and the odd
      // one fills the low half, so the order matters: 0x10 first, then 0x12.
      data[i / 2] = static_cast<unsigned char>(i % 2 ? (data[i / 2] & 0xF0) | v : v << 4);
    }
    im.l = 10;
    im.a = 3;
    im.n = data;
  }
  static int Value(int k, int j) { return 1 + (k * 16 + j) % 15; }
};

class ImageTest : public ScreenTest {};

TEST_F(ImageTest, TenByThreeHasRowsOfSixteen) {
  TenByThree t;
  // Rows are padded to a multiple of eight pixels, so 10 becomes 16. Half a byte each over three
  // rows makes 24 bytes.
  EXPECT_EQ(t.im.Row(), 16u);
  EXPECT_EQ(t.im.Bytes(), 24ul);
}

TEST_F(ImageTest, EachOrientationPutsEveryPixelInItsPlace) {
  struct Case {
    int di, w, h;
  };
  for (Case c : {Case{0, 10, 3}, Case{1, 3, 10}, Case{2, 10, 3}, Case{3, 3, 10}}) {
    platform::reset_surface();
    TenByThree t;
    t.im.Dis(100, 50, c.di, kSame);
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < 10; ++j) {
        int x, y;
        // The orientations are clockwise quarter turns, and stored row 0 is the bottom one. Stored
        // pixel 0,0 thus lands bottom left at 100,52, then top left at 100,50, top right at 109,50
        // and bottom right at 102,59.
        switch (c.di) {
          case 0: x = 100 + j, y = 50 + 2 - k; break;
          case 1: x = 100 + k, y = 50 + j; break;
          case 2: x = 100 + 9 - j, y = 50 + k; break;
          default: x = 100 + 2 - k, y = 50 + 9 - j; break;
        }
        EXPECT_EQ(platform::pixel(x, y), TenByThree::Value(k, j)) << c.di << " " << k << " " << j;
      }
    // Exactly the covered area is drawn: the padding never is.
    EXPECT_EQ(ColourIn(Snapshot(), 0, {0, 0, 639, 479}).size(), std::size_t(640 * 480 - 30)) << c.di;
    // No value in the picture is 0, so together with the count above this proves that the 30 drawn
    // pixels are exactly its rectangle.
    EXPECT_EQ(ColourIn(Snapshot(), 0, {100, 50, 100 + c.w - 1, 50 + c.h - 1}).size(), 0u) << c.di;
  }
}

TEST_F(ImageTest, TheFirstStoredByteIsTheBottomLeftPair) {
  TenByThree t;
  t.data[0] = 0xAB;
  t.im.Dis(0, 0, 0, kSame);
  // With three rows the bottom one is y 2, and the high half of the byte is the left pixel.
  EXPECT_EQ(platform::pixel(0, 2), 0xA);
  EXPECT_EQ(platform::pixel(1, 2), 0xB);
}

TEST_F(ImageTest, NothingIsDrawnForAnUnknownOrientationOrWithoutPixels) {
  TenByThree t;
  t.im.Dis(0, 0, 4, kSame);
  t.im.Dis(0, 0, -1, kSame);
  // This image is given a size but no pixels, so the size alone must not start any drawing.
  Image empty;
  empty.l = empty.a = 5;
  empty.Show(0, 0, 0, kSame);
  EXPECT_EQ(ColourIn(Snapshot(), 0, {0, 0, 639, 479}).size(), std::size_t(640 * 480));
}

TEST_F(ImageTest, APaletteEntryOf16IsTransparent) {
  unsigned char data[4] = {0x01, 0x10, 0, 0};  // one row of 8: values 0 1 1 0 0 0 0 0
  Image im;
  im.l = 4;
  im.a = 1;
  im.n = data;
  Palette see_through = kSame;
  // Screen colours end at 15, so 16 is free to mean that nothing is drawn. The two outer pixels
  // have value 0 and let the 6 behind them show.
  see_through.col[0] = 16;
  setfillstyle(SOLID_FILL, 6);
  bar(0, 0, 20, 20);
  im.Dis(0, 0, 0, see_through);
  EXPECT_EQ(platform::pixel(0, 0), 6);
  EXPECT_EQ(platform::pixel(1, 0), 1);
  EXPECT_EQ(platform::pixel(2, 0), 1);
  EXPECT_EQ(platform::pixel(3, 0), 6);
  im.Dis(0, 1, 0, bmp);  // the BMP colour table order: value 1 is red
  EXPECT_EQ(platform::pixel(1, 1), 4);
}

// A 2 x 3 picture of one colour placed in a 20 x 20 button.
TEST_F(ImageTest, AnImageButtonPlacesItsPictureAndMovesItWhenPressed) {
  unsigned char data[12];
  std::memset(data, 0xEE, sizeof data);
  Image im;
  im.l = 2;
  im.a = 3;
  im.n = data;
  struct Case {
    int jh, jv, d, state, x, y, w, h;  // the picture's expected rectangle
  };
  const FStyle fs = {1, 0, 2};
  // The button spans 10 to 29. Centred, the picture starts at 10 + 10 less half its size, and 2/2
  // and 3/2 both come to 1, so at 19. Against the far side it starts at 30 - 2 = 28 across and 30
  // - 3 = 27 down. A quarter turn swaps the two sizes. State 1 moves the picture by 2 pixels both
  // ways, state 2 by 4.
  for (Case c : {Case{0, 0, 0, 0, 10, 10, 2, 3}, Case{1, 1, 0, 0, 19, 19, 2, 3}, Case{2, 2, 0, 0, 28, 27, 2, 3},
                 Case{0, 0, 1, 0, 10, 10, 3, 2}, Case{2, 2, 1, 0, 27, 28, 3, 2}, Case{0, 0, 0, 1, 12, 12, 2, 3},
                 Case{0, 0, 0, 2, 14, 14, 2, 3}}) {
    platform::reset_surface();
    PulGraf b;
    b.SetShow(10, 10, 29, 29, fs, c.jh, c.jv, c.d, pul, kSame, im);
    if (c.state) b.Aggiorna(c.state);
    Pixels picture = ColourIn(Snapshot(), 14, {0, 0, 639, 479});
    ASSERT_EQ(picture.size(), std::size_t(c.w * c.h)) << c.jh << c.jv << c.d << c.state;
    // The set is ordered by x and then y, so its first and last entries are the top left and
    // bottom right corners of a filled rectangle.
    EXPECT_EQ(*picture.begin(), std::make_pair(c.x, c.y)) << c.jh << c.jv << c.d << c.state;
    EXPECT_EQ(*picture.rbegin(), std::make_pair(c.x + c.w - 1, c.y + c.h - 1));
  }
}

TEST_F(ImageTest, AnImageButtonRedrawsBetweenPressedAndSelected) {
  unsigned char data[4] = {0xEE, 0, 0, 0};
  Image im;
  im.l = 1;
  im.a = 1;
  im.n = data;
  PulGraf b;
  b.SetShow(10, 10, 29, 29, FStyle{1, 0, 2}, 0, 0, 0, pul, kSame, im);
  b.Aggiorna(1);
  EXPECT_EQ(platform::pixel(12, 12), 14);
  b.Aggiorna(2);
  EXPECT_EQ(platform::pixel(14, 14), 14);
  // Going from state 1 to 2 must also repaint the face where the picture stood before.
  EXPECT_NE(platform::pixel(12, 12), 14);
}

class SceltaGTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    im.l = 1;
    im.a = 1;
    im.n = data;
    // The buttons cover x 100 to 130 and 140 to 170, so 115 falls in the first, 155 in the second
    // and 300 in neither.
    for (int i = 0; i < 2; ++i) b[i].SetShow(100 + 40 * i, 100, 130 + 40 * i, 130, fnorm, 1, 1, 0, pul, kSame, im);
  }
  // One pass of a loop: the keyboard test, then the group.
  int Pass(int modo) {
    // The keyboard test has to come first: it brings in the next posted event, one a pass, which
    // SceltaG then acts on.
    dos::kbhit();
    return SceltaG(2, b, modo);
  }
  unsigned char data[4] = {0xEE, 0, 0, 0};
  Image im;
  PulGraf b[2];
};

TEST_F(SceltaGTest, AClickFiresOnTheRelease) {
  platform::input::post(platform::InputEvent::mouse(155, 115, 1));
  platform::input::post(platform::InputEvent::mouse(155, 115, 0));
  // The result is the index of the button that fired, or -1. The press alone fires nothing; the
  // release read in the second pass does, and only once.
  EXPECT_EQ(Pass(0), -1);
  EXPECT_EQ(b[1].p, 1);
  EXPECT_EQ(Pass(0), 1);
  EXPECT_EQ(b[1].p, 0);
  EXPECT_EQ(Pass(0), -1);
}

TEST_F(SceltaGTest, APressLeftOutsideFiresNothing) {
  platform::input::post(platform::InputEvent::mouse(115, 115, 1));
  platform::input::post(platform::InputEvent::mouse(300, 300, 1));
  platform::input::post(platform::InputEvent::mouse(300, 300, 0));
  // Three events need three passes, and the fourth shows that nothing fires late.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Pass(0), -1);
  EXPECT_EQ(b[0].p, 0);
  EXPECT_EQ(b[1].p, 0);
}

TEST_F(SceltaGTest, AHeldButtonRepeatsAfterHalfASecond) {
  for (int modo : {0, 1}) {
    platform::input::post(platform::InputEvent::mouse(115, 115, 1));
    EXPECT_EQ(Pass(modo), -1);
    long pressed = dos::clock();
    std::vector<long> fired;
    // The tick is about 1/18.2 of a second, so 19 ticks are just over one second.
    while (dos::clock() - pressed < 19)  // about a second, on the virtual clock
      if (Pass(modo) == 0) fired.push_back(dos::clock() - pressed);
    if (modo == 0) {
      EXPECT_TRUE(fired.empty());
    } else {
      ASSERT_FALSE(fired.empty());
      EXPECT_EQ(fired.front(), 10);  // 0.5 s is 9.1 ticks
      // At 0.03 s, about 0.55 of a tick, nearly two repeats fall due in each tick. That is how the
      // nine ticks from 10 to 18 can hold more than ten.
      EXPECT_GT(fired.size(), 10u);   // then one every 0.03 s, caught up one a pass
    }
    platform::input::post(platform::InputEvent::mouse(115, 115, 0));
    // The release still fires in both modes, and leaves the button up for the next round.
    EXPECT_EQ(Pass(modo), 0);
  }
}

TEST_F(ImageTest, AMovieDrawsItsFramesOnTheClock) {
  unsigned char data[4][4];
  Image frames[4];
  for (int f = 0; f < 4; ++f) {
    // Multiplying by 0x11 puts the same value in both halves of the byte, so frame 2 is all colour
    // 3 and a pixel less one gives the frame number.
    std::memset(data[f], (f + 1) * 0x11, 4);
    frames[f].l = 8;
    frames[f].a = 1;
    frames[f].n = data[f];
  }
  Movie m;
  m.SetPlay(50, 60, 0, kSame, 4, 2, frames);
  EXPECT_EQ(platform::pixel(50, 60), 0);  // no time has passed
  // The width of 8 and height of 1 are added whole: 50 + 8 and 60 + 1.
  EXPECT_EQ(m.x2, 58);
  EXPECT_EQ(m.y2, 61);
  std::vector<int> shown;
  std::vector<long> at;
  long start = dos::clock();
  int next = m.cf;
  for (int step = 0; step < 300; ++step) {  // 3 s in steps of 10 ms
    platform::headless::advance_ms(10);
    m.Play();
    // A change of cf is taken as the sign that a frame was just drawn, so the pixel and the time
    // are noted only then.
    if (m.cf == next) continue;
    next = m.cf;
    shown.push_back(platform::pixel(50, 60) - 1);
    at.push_back(dos::clock() - start);
  }
  // At two frames a second, half a second is 9.1 ticks and a frame comes at the tenth. The 3
  // seconds are about 54 ticks, room for five frames, and the fifth shows the return to frame 0.
  ASSERT_GE(shown.size(), 5u);
  EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 5), (std::vector<int>{0, 1, 2, 3, 0}));
  EXPECT_EQ(at.front(), 10);
  for (std::size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 10);  // 0.55 s: past half a second
}

TEST_F(ImageTest, RewindDrawsFrameZeroWhenDueAndPauses) {
  unsigned char a[4] = {0x11, 0x11, 0x11, 0x11}, b[4] = {0x22, 0x22, 0x22, 0x22};
  Image frames[2];
  frames[0].l = frames[1].l = 8;
  frames[0].a = frames[1].a = 1;
  frames[0].n = a;
  frames[1].n = b;
  Movie m;
  // At 100 frames a second one is due every 10 ms, so each step of 100 ms is more than enough even
  // on the coarse tick.
  m.Set(0, 0, 0, kSame, 2, 100, frames);
  platform::headless::advance_ms(100);
  m.Play();
  EXPECT_EQ(platform::pixel(0, 0), 1);
  platform::headless::advance_ms(100);
  // Frame 1 would be next here. Rewind draws frame 0 in its place, leaves cf at 1 and sets pau.
  m.Rewind();
  EXPECT_EQ(platform::pixel(0, 0), 1);  // frame 0 again, not frame 1
  EXPECT_EQ(m.cf, 1);
  EXPECT_EQ(m.pau, 1);
}

}  // namespace
}  // namespace runlib_test
