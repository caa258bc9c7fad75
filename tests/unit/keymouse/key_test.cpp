#include <vector>

#include "KEYMOUSE/Key.h"
#include "fixture.h"

using platform::InputEvent;
namespace input = platform::input;

using KeyTest = KeyMouseTest;

// The sign keeps the two kinds of key apart: character 133 comes back as 133, while extended key
// 133 is F11, a negative code.
TEST_F(KeyTest, GivesCharactersAndMinusTheScanCodeOfExtendedKeys) {
  const struct {
    InputEvent e;
    int code;
  } rows[] = {
      {InputEvent::extended(72), SU},  {InputEvent::extended(83), DEL}, {InputEvent::extended(59), F1},
      {InputEvent::extended(133), F11}, {InputEvent::key(13, 28), INV}, {InputEvent::extended(45), -45},
      {InputEvent::key(1, 30), 1},     {InputEvent::key(133), 133},     {InputEvent::key(27, 1), ESC},
  };
  for (const auto& r : rows) {
    input::post(r.e);
    EXPECT_EQ(Key(), r.code);
  }
  // Two UTF-8 bytes make one character, 138 in code page 437, and the 0 after it shows that no
  // second byte was left over.
  input::post_text("\xC3\xA8");  // e-grave
  EXPECT_EQ(Key(), 138);
  EXPECT_EQ(Key(), 0);
}

TEST_F(KeyTest, DropsEveryKeyTypedAheadOfThePoll) {
  input::post(InputEvent::key('a'));
  // An extended key takes two reads, a zero and then its scan code, so dropping it has to remove
  // both.
  input::post(InputEvent::extended(80));
  input::post(InputEvent::key('c'));
  EXPECT_EQ(Key(), 'a');
  EXPECT_EQ(Key(), 0);

  input::post(InputEvent::extended(80));  // no stray scan code is left behind
  input::post(InputEvent::extended(72));
  EXPECT_EQ(Key(), GIU);
  EXPECT_EQ(Key(), 0);
}

// A character that code page 437 lacks is typed as several letters (the
// euro sign as EUR): they come one a call, none of them type-ahead. What is
// typed ahead of a poll is dropped whole, spelling and all.
TEST_F(KeyTest, TheSpellingOfOneTypedCharacterComesWhole) {
  const struct {
    std::vector<const char*> typed;  // before the first call
    std::string codes;
  } rows[] = {
      {{"\xE2\x82\xAC"}, "EUR"},
      {{"\xE2\x80\xA6"}, "..."},
      {{"\xC5\x93", "z"}, "oe"},              // z typed ahead of the e's call
      {{"x", "\xE2\x82\xAC", "y"}, "x"},     // the euro sign typed ahead, whole
      {{"x\xE2\x82\xAC\xC5\x93"}, "x"},    // one piece of text: the same
  };
  for (const auto& r : rows) {
    for (const char* t : r.typed) input::post_text(t);
    std::string got;
    for (int k; (k = Key()) != 0;) got += static_cast<char>(k);
    EXPECT_EQ(got, r.codes) << r.typed[0];
  }
  // At a typist's pace every letter of every spelling comes.
  std::string got;
  for (const char* t : {"x", "\xE2\x82\xAC", "y", "\xC5\x93", "z", "\xE2\x80\xA6"}) {
    input::post_text(t);
    for (int k; (k = Key()) != 0;) got += static_cast<char>(k);
  }
  EXPECT_EQ(got, "xEURyoez...");
}

// A click queued behind typed-ahead keys is no type-ahead: its press is
// seen in the pass that drops the keys, its release in the next.
TEST_F(KeyTest, DroppingTypeAheadKeepsAClickQueuedBehindIt) {
  // Both orders are tried because the returned key and the dropped one then take a different
  // number of reads.
  const std::vector<InputEvent> keys[] = {
      {InputEvent::key('a'), InputEvent::extended(80)},
      {InputEvent::extended(80), InputEvent::key('a')},
  };
  for (const auto& typed : keys) {
    for (const InputEvent& k : typed) input::post(k);
    input::post(InputEvent::mouse(5, 6, 1));
    input::post(InputEvent::mouse(5, 6, 0));
    EXPECT_NE(Key(), 0);
    EXPECT_EQ(input::mouse_buttons(), 1u) << "the press was taken with the keys";
    EXPECT_EQ(Key(), 0);
    EXPECT_EQ(input::mouse_buttons(), 0u);
  }
}

// The later letters of a spelling take no input step of their own: a click
// queued behind them is still seen down in one pass and up in the next.
TEST_F(KeyTest, AClickQueuedBehindASpellingIsSeenDownThenUp) {
  const struct {
    const char* typed;
    std::string codes;
    std::vector<unsigned> buttons;  // after each pass
  } rows[] = {
      {"\xC5\x93", "oe", {0, 1, 0, 0}},
      {"\xE2\x82\xAC", "EUR", {0, 0, 1, 0, 0}},
  };
  for (const auto& r : rows) {
    input::post_text(r.typed);
    input::post(InputEvent::mouse(5, 6, 1));
    input::post(InputEvent::mouse(5, 6, 0));
    std::string got;
    std::vector<unsigned> buttons;
    for (std::size_t pass = 0; pass < r.buttons.size(); ++pass) {
      if (const int k = Key()) got += static_cast<char>(k);
      buttons.push_back(input::mouse_buttons());
    }
    EXPECT_EQ(got, r.codes);
    EXPECT_EQ(buttons, r.buttons) << r.codes;
  }
}

TEST_F(KeyTest, ShiftQueriesTestTheirMasks) {
  const struct {
    int (*query)();
    uint16_t mask;
  } rows[] = {
      {RSHIFT, 0x01},   {LSHIFT, 0x02}, {CTRL, 0x04},   {ALT, 0x08},    {NUMON, 0x10},   {CAPSON, 0x20},
      {SCROLLON, 0x40}, {LCTRL, 0x0100}, {LALT, 0x0200}, {RCTRL, 0x0400}, {RALT, 0x0800}, {NUM, 0x1000},
      {CAPS, 0x2000},   {SCROLL, 0x4000}, {SYSREQ, 0x8000},
  };
  for (const auto& r : rows) {
    // The query must answer exactly 1, not the masked bit: SYSREQ gives 1 for 0x8000.
    input::post(InputEvent::modifiers(r.mask));
    Key();
    EXPECT_EQ(r.query(), 1) << std::hex << r.mask;
    // All other bits but 0x80 are set here, 0xFF77 for ALT, so a query that looked at a
    // neighbouring bit would answer 1 and fail. The BIOS keeps the insert state in 0x80.
    input::post(InputEvent::modifiers(static_cast<uint16_t>(0xFF7F & ~r.mask)));
    Key();
    EXPECT_EQ(r.query(), 0) << std::hex << r.mask;
  }
  for (uint16_t w : {0x01, 0x02, 0x03}) {
    input::post(InputEvent::modifiers(w));
    Key();
    EXPECT_EQ(SHIFT(), 1);
  }
  input::post(InputEvent::modifiers(0xFF7C));
  Key();
  EXPECT_EQ(SHIFT(), 0);
}

TEST_F(KeyTest, InsertModeIsTheBiosToggle) {
  EXPECT_EQ(INSON(), 0);
  // The key does two things: it flips the insert state and still reaches the program as INS.
  input::post(InputEvent::extended(82));
  EXPECT_EQ(Key(), INS);
  EXPECT_EQ(INSON(), 1);
  input::post(InputEvent::extended(82));
  Key();
  EXPECT_EQ(INSON(), 0);
}
