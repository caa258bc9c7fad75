/*
 * Drives the text viewer with scripted keys and mouse actions and compares captured frames with
 * text the tests draw themselves. Input is queued before Run, and a Capture takes the screen at
 * its place in that queue. View wraps the usual course: it writes the file, adds the closing Esc
 * after whatever the test has queued, and checks that the script is used up and the screen
 * restored. Tests that end differently, or that take their lines from memory, call Run directly.
 */
#include "RUNLIB/viewer.h"

#include <string>
#include <vector>

#include "GOBJ/styles.h"
#include "KEYMOUSE/Key.h"
#include "tests/support/dialog.h"
#include "tests/support/script.h"
#include "platform/dos/testing.h"
#include "platform/graphics.h"

namespace runlib_test {
using namespace support;
namespace {

// The text area and its rows.
constexpr int kAreaX1 = 143, kAreaY1 = 148, kAreaX2 = 477, kAreaY2 = 351;
// Button i's centre.
constexpr int kButtonX = 488;
// Button 0 is at y 167 and button 4, which closes the window, at 331.
int ButtonY(int i) { return 167 + 41 * i; }

// The last line gets its line feed too; without one the viewer would not show it.
std::string Numbered(int from, int to) {
  std::string s;
  for (int i = from; i <= to; ++i) s += "Riga " + std::to_string(i) + "\n";
  return s;
}

std::vector<std::string> Lines(int from, int to) {
  std::vector<std::string> v;
  for (int i = from; i <= to; ++i) v.push_back("Riga " + std::to_string(i));
  return v;
}

// The black text on the white page of frame, and that of lines set on a
// page from its first row.
Pixels PageInk(const Frame& frame) { return ColourIn(frame, 0, {kAreaX1, kAreaY1, kAreaX2, kAreaY2}); }

// Ink is 15 here and 0 in the viewer, but Pixels holds positions only, so the two sets compare
// equal. At pitch 8, 25 rows start at y 150 to 342; at pitch 9, 22 rows start at 150 to 339.
Pixels PageOf(const std::vector<std::string>& lines, int pitch = 8) {
  return Drawn(
      [&] {
        for (std::size_t k = 0; k < lines.size(); ++k)
          DText2(147, 150 + pitch * static_cast<int>(k), lines[k].c_str(), 0, 0, 1, 0, 0, 2, 15, 15);
      },
      15, {kAreaX1, kAreaY1, kAreaX2, kAreaY2});
}

class ViewerTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    setfillstyle(SOLID_FILL, 2);
    bar(0, 0, 639, 479);
    before = Snapshot();
  }
  // Views the file with the script given, then closes with Esc; the screen
  // must be as before.
  void View(const std::string& text) {
    WriteFile("TESTO.TXT", text);
    script.Key(ESC);
    Run([] { ViewFile("Aiuto", "TESTO.TXT"); });
    EXPECT_TRUE(script.Spent());
    EXPECT_EQ(Snapshot(), before);
  }
  Frame before;
};

// 25 lines fill the page exactly, so neither the keys nor button 3 may change a single pixel of
// the frame.
TEST_F(ViewerTest, TwentyFiveLinesShowAllAndDoNotScroll) {
  Frame first, after;
  script.Capture(&first).Key(PGG).Key(END).Key(GIU).Click(kButtonX, ButtonY(3)).Capture(&after);
  View(Numbered(1, 25));
  EXPECT_EQ(PageInk(first), PageOf(Lines(1, 25)));
  EXPECT_EQ(after, first);
}

struct ScrollCase {
  std::vector<int> keys;
  int first_line;
};

class ViewerScroll : public ViewerTest, public ::testing::WithParamInterface<ScrollCase> {};

// With 26 lines and 25 rows the first line can only be 1 or 2, so any further movement must stop
// there.
TEST_P(ViewerScroll, TwentySixLines) {
  for (int k : GetParam().keys) script.Key(k);
  Frame page;
  script.Capture(&page);
  View(Numbered(1, 26));
  int f = GetParam().first_line;
  EXPECT_EQ(PageInk(page), PageOf(Lines(f, f + 24)));
}

INSTANTIATE_TEST_SUITE_P(Keys, ViewerScroll,
                         ::testing::Values(ScrollCase{{}, 1}, ScrollCase{{PGG}, 2}, ScrollCase{{END}, 2},
                                           ScrollCase{{PGG, HOM}, 1}, ScrollCase{{END, PGS}, 1},
                                           ScrollCase{{GIU, GIU, GIU}, 2}, ScrollCase{{SU}, 1},
                                           ScrollCase{{PGG, SU}, 1}));

// The program's own lines stand a pixel row apart, 22 a page: the 23rd
// comes with Page Down.
TEST_F(ViewerTest, ProgramLinesStandAPixelApart) {
  // Must outlive Run, since lines holds pointers into these strings.
  const std::vector<std::string> text = Lines(1, 23);
  std::vector<const char*> lines;
  for (const std::string& l : text) lines.push_back(l.c_str());
  Frame first, second;
  script.Capture(&first).Key(PGG).Capture(&second).Key(ESC);
  Run([&] { ViewLines("Verifica", lines.data(), static_cast<int>(lines.size())); });
  EXPECT_EQ(PageInk(first), PageOf(Lines(1, 22), 9));
  EXPECT_EQ(PageInk(second), PageOf(Lines(2, 23), 9));
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(ViewerTest, TheButtonsScroll) {
  struct Case {
    std::vector<int> buttons;
    int first_line;
  };
  for (const Case& c : {Case{{3}, 26}, Case{{2}, 2}, Case{{3, 0}, 1}, Case{{3, 1}, 25}}) {
    for (int b : c.buttons) script.Click(kButtonX, ButtonY(b));
    Frame page;
    script.Capture(&page);
    View(Numbered(1, 60));
    EXPECT_EQ(PageInk(page), PageOf(Lines(c.first_line, c.first_line + 24)));
  }
}

TEST_F(ViewerTest, TheCloseButtonCloses) {
  WriteFile("TESTO.TXT", Numbered(1, 3));
  // No Esc is queued, so the click alone has to end the viewer.
  script.Click(kButtonX, ButtonY(4));
  Run([] { ViewFile("Aiuto", "TESTO.TXT"); });
  EXPECT_TRUE(script.Spent());
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(ViewerTest, ALongLineGoesOnOverTwoRowsAndTheLastLineIsLost) {
  Frame page;
  script.Capture(&page);
  // Two line feeds give two rows. The 60 letters take both, as 42 and 18, which leaves none for
  // the last line.
  View(std::string(60, 'A') + "\nultima\n");
  EXPECT_EQ(PageInk(page), PageOf({std::string(42, 'A'), std::string(18, 'A')}));
}

TEST_F(ViewerTest, ALastLineWithoutLineEndIsNotShown) {
  Frame page;
  script.Capture(&page);
  View("prima\r\nseconda");
  EXPECT_EQ(PageInk(page), PageOf({"prima"}));
}

TEST_F(ViewerTest, NoLineFeedShowsAnEmptyPage) {
  Frame page;
  script.Capture(&page);
  View("nessuna fine di riga");
  EXPECT_TRUE(PageInk(page).empty());
  // The whole area, 335 by 204 pixels, must be white.
  EXPECT_EQ(ColourIn(page, 15, {kAreaX1, kAreaY1, kAreaX2, kAreaY2}).size(),
            std::size_t(kAreaX2 - kAreaX1 + 1) * (kAreaY2 - kAreaY1 + 1));
}

TEST_F(ViewerTest, AHeldButtonKeepsScrollingToTheLastPage) {
  Frame held, clicked;
  script.Press(kButtonX, ButtonY(2)).Wait(3000).Capture(&held).Release(kButtonX, ButtonY(2));
  View(Numbered(1, 80));
  // The last page of 80 lines starts at 80 - 25 + 1 = 56. The frame is taken with the button still
  // down, so the repeats alone must have got there.
  EXPECT_EQ(PageInk(held), PageOf(Lines(56, 80)));

  // A press shorter than the first repeat scrolls once, on the release.
  script.Press(kButtonX, ButtonY(2)).Wait(300).Release(kButtonX, ButtonY(2)).Capture(&clicked);
  View(Numbered(1, 80));
  EXPECT_EQ(PageInk(clicked), PageOf(Lines(2, 26)));
}

TEST_F(ViewerTest, NoMemoryForTheTableGivesTheMessageAndNoWindow) {
  WriteFile("TESTO.TXT", Numbered(1, 30));
  dos::testing::fail_allocations_after(1);  // the error area's copy, then nothing
  Frame message;
  script.Capture(&message).Key(INV);
  Run([] { ViewFile("Aiuto", "TESTO.TXT"); });
  EXPECT_TRUE(script.Spent());
  EXPECT_EQ(DialogLine(message, 0), DialogLineOf("Memoria insufficiente", 0));
  // Without memory the message cannot restore what it covered, but the
  // viewer's window, whose title bar lies above the message, never came.
  Frame after = Snapshot();
  // Frames are stored row by row, so this compares rows 0 to 159.
  EXPECT_EQ(Frame(after.begin(), after.begin() + 160 * SCREEN_W), Frame(before.begin(), before.begin() + 160 * SCREEN_W));
}

TEST_F(ViewerTest, ALineWithoutMemoryIsDropped) {
  dos::testing::fail_allocations_after(3);  // the error area, the table, one line
  Frame page;
  script.Capture(&page);
  WriteFile("TESTO.TXT", Numbered(1, 5));
  // The only key is Esc, so the lines that found no memory must be dropped without a message
  // waiting for an answer.
  script.Key(ESC);
  Run([] { ViewFile("Aiuto", "TESTO.TXT"); });
  EXPECT_TRUE(script.Spent());
  EXPECT_EQ(PageInk(page), PageOf(Lines(1, 1)));
}

TEST_F(ViewerTest, AFileLongerThanTheTableIsCutWithTheMemoryMessage) {
  Frame message, last;
  // Enter dismisses the message, then End goes to the last page of what was kept.
  script.Capture(&message).Key(INV).Key(END).Capture(&last);
  View(Numbered(1, 16400));
  EXPECT_EQ(DialogLine(message, 0), DialogLineOf("Memoria insufficiente", 0));
  // 16383 of the 16400 lines are kept, so the last page starts at 16383 - 24 = 16359.
  EXPECT_EQ(PageInk(last), PageOf(Lines(16359, 16383)));
}

}  // namespace
}  // namespace runlib_test
