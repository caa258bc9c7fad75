/*
 * Answers the modal question and message boxes with scripted keys and clicks. The input is queued
 * before Run starts the dialog, because the call returns only once it has been answered. The tests
 * then check the answer, in most cases also that the script was used up, and that the picture
 * under the box came back pixel for pixel.
 */
#include "RUNLIB/dialogs.h"

#include "RUNLIB/graph.h"

#include "KEYMOUSE/Key.h"
#include "RUNLIB/lang.h"
#include "tests/support/dialog.h"
#include "tests/support/script.h"
#include "platform/graphics.h"

namespace runlib_test {
using namespace support;
namespace {

// Button centres of the dialog box.
constexpr int kLeftX = 275, kRightX = 365, kSingleX = 320, kButtonY = 285;

class DialogTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Something under the box for the restore to bring back.
    for (int i = 0; i < 16; ++i) {
      // Sixteen stripes, each 15 wide, join without a gap from x 200 to 439. As the colours change
      // across the box, a restore that is shifted or cut short shows up.
      setfillstyle(SOLID_FILL, i);
      bar(200 + 15 * i, 150, 214 + 15 * i, 340);
    }
    before = Snapshot();
  }
  Frame before;
};

// The language decides which letter means yes; an answer of 1 is yes and 0 is no.
struct KeyAnswer {
  int lan;
  int key;
  int answer;
};

class QuestionKeys : public DialogTest, public ::testing::WithParamInterface<KeyAnswer> {};

TEST_P(QuestionKeys, AnswerAndRestoreTheScreen) {
  LAN = static_cast<unsigned char>(GetParam().lan);
  script.Key(GetParam().key);
  // Neither answer is -1, so the value can only come from the dialog.
  int answer = -1;
  Run([&] { answer = Domanda("Esci", "Vuoi veramente", "uscire ?"); });
  EXPECT_EQ(answer, GetParam().answer);
  EXPECT_TRUE(script.Spent());
  EXPECT_EQ(Snapshot(), before);
}

// Yes is s in language 1 and y in language 0, in either case, while n is no in both. INV takes the
// yes button and ESC the no button.
INSTANTIATE_TEST_SUITE_P(HotKeys, QuestionKeys,
                         ::testing::Values(KeyAnswer{1, 's', 1}, KeyAnswer{1, 'S', 1}, KeyAnswer{1, 'n', 0},
                                           KeyAnswer{1, 'N', 0}, KeyAnswer{1, INV, 1}, KeyAnswer{1, ESC, 0},
                                           KeyAnswer{0, 'y', 1}, KeyAnswer{0, 'Y', 1}, KeyAnswer{0, 'n', 0}));

TEST_F(DialogTest, OtherKeysDoNotAnswer) {
  // The language in force here has s for yes, so y is skipped like x and the space. Had it
  // counted, the answer would be 1 instead of the 0 that n gives.
  script.Key('x').Key('y').Key(' ').Key('n');
  int answer = -1;
  Run([&] { answer = Domanda("T", "a", "b"); });
  EXPECT_EQ(answer, 0);
  EXPECT_TRUE(script.Spent());
}

TEST_F(DialogTest, SameFirstLettersMakeThatLetterAnswerNo) {
  for (int key : {'n', 'N'}) {
    script.Key(key);
    int answer = -1;
    // Both buttons would claim the letter N. The second one gets it, so the key answers 0 and the
    // first button is left to INV or a click.
    Run([&] { answer = Dialog2("T", "a", "b", "Nuovo", "No"); });
    EXPECT_EQ(answer, 0) << char(key);
  }
}

TEST_F(DialogTest, ClicksAnswer) {
  struct Case {
    int x, answer;
  };
  for (Case c : {Case{kLeftX, 1}, Case{kRightX, 0}}) {
    script.Click(c.x, kButtonY);
    int answer = -1;
    Run([&] { answer = Domanda("T", "a", "b"); });
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(Snapshot(), before);
  }
}

TEST_F(DialogTest, TheButtonWinsOverAKeyOfTheSamePass) {
  struct Case {
    int x, key, answer;
  };
  // Key and button disagree in each case, so the answer tells which one won: the left button with
  // n gives 1, where the key alone would give 0.
  for (Case c : {Case{kLeftX, 'n', 1}, Case{kLeftX, ESC, 1}, Case{kRightX, 's', 0}, Case{kRightX, INV, 0}}) {
    // The key and the release arrive in one pass: the key is read, then the
    // button reports its click.
    script.Press(c.x, kButtonY)
        .Post({platform::InputEvent::key(c.key), platform::InputEvent::mouse(c.x, kButtonY, 0)});
    int answer = -1;
    Run([&] { answer = Domanda("T", "a", "b"); });
    EXPECT_EQ(answer, c.answer) << c.key;
  }
}

TEST_F(DialogTest, AMessageShowsItsLinesAndIsDismissedByEnterEscOrAClick) {
  Frame shown;
  // The capture stands ahead of the keys, so it holds the box while it is still waiting. The two
  // letters must not close it; INV does.
  script.Capture(&shown).Key('x').Key('a').Key(INV);
  Run([] { Messaggio("Errore", "Memoria insufficiente", ""); });
  EXPECT_TRUE(script.Spent());
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(DialogLine(shown, 0), DialogLineOf("Memoria insufficiente", 0));
  EXPECT_TRUE(DialogLine(shown, 1).empty());

  // The plus sign turns each lambda into a plain function pointer. Two lambdas have different
  // types, and the braced list needs a single one.
  for (auto add : {+[](Script& s) { s.Key(ESC); }, +[](Script& s) { s.Click(kSingleX, kButtonY); }}) {
    add(script);
    Run([] { Dialog1("T", "a", "b", "Continua"); });
    EXPECT_TRUE(script.Spent());
    EXPECT_EQ(Snapshot(), before);
  }
}

TEST_F(DialogTest, UscitaEndsOnlyOnYes) {
  Frame asked;
  script.Capture(&asked).Key('n');
  Run([] { Uscita(); });
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(DialogLine(asked, 0), DialogLineOf("Vuoi veramente", 0));
  EXPECT_EQ(DialogLine(asked, 1), DialogLineOf("uscire ?", 1));

  script.Key('s');
  // On yes Uscita does not return but ends the program, so it is run through ExitCode, which hands
  // back the exit code.
  EXPECT_EQ(ExitCode(Uscita), 0);
}

}  // namespace
}  // namespace runlib_test
