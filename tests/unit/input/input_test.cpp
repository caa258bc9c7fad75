#include "fixture.h"

using platform::InputEvent;
namespace input = platform::input;

TEST_F(InputTest, ClickArrivingTogetherIsDownForOneStepThenUp) {
  input::post(InputEvent::mouse(5, 5, 0));
  input::post(InputEvent::mouse(10, 20, 0));
  input::post(InputEvent::mouse(10, 20, 1));
  input::post(InputEvent::mouse(12, 22, 1));
  input::post(InputEvent::mouse(12, 22, 0));

  EXPECT_EQ(dos::kbhit(), 0);
  EXPECT_EQ(input::mouse_buttons(), 1u);
  EXPECT_EQ(input::mouse_x(), 10);  // motion up to the press, not beyond
  EXPECT_EQ(input::mouse_y(), 20);

  EXPECT_EQ(dos::kbhit(), 0);
  EXPECT_EQ(input::mouse_buttons(), 0u);
  EXPECT_EQ(input::mouse_x(), 12);
  EXPECT_EQ(input::pending(), 0);
}

TEST_F(InputTest, AltTapIsHeldForOneStepThenReleased) {
  input::post(InputEvent::modifiers(platform::SHW_ALT | platform::SHW_LALT));
  input::post(InputEvent::modifiers(0));
  EXPECT_EQ(dos::bioskey(2) & 0x08, 0);  // nothing moves without a keyboard test
  dos::kbhit();
  EXPECT_EQ(dos::bioskey(2) & 0x08, 0x08);
  EXPECT_EQ(dos::bioskey(0x12) & 0x0200, 0x0200);
  dos::kbhit();
  EXPECT_EQ(dos::bioskey(2) & 0x08, 0);
}

TEST_F(InputTest, KeyWaitsUntilReadAndExtendedKeysGiveZeroThenScan) {
  input::post(InputEvent::extended(72));
  input::post(InputEvent::key(13, 28));
  EXPECT_EQ(dos::kbhit(), 1);
  EXPECT_EQ(dos::kbhit(), 1);  // still waiting; the next key joins it
  EXPECT_EQ(dos::getch(), 0);
  EXPECT_EQ(dos::getch(), 72);
  EXPECT_EQ(dos::getch(), 13);
  EXPECT_EQ(dos::kbhit(), 0);
}

TEST_F(InputTest, HeldKeyRepeatsDoNotPileUp) {
  input::post(InputEvent::extended(80));
  input::post(InputEvent::extended(80, true));  // dropped: a key is pending
  input::post(InputEvent::extended(80, true));
  EXPECT_EQ(console_key(), "0 80");
  EXPECT_EQ(console_key(), "");
  // With nothing pending a repeat is a key like any other.
  input::post(InputEvent::extended(80, true));
  EXPECT_EQ(console_key(), "0 80");
}

TEST_F(InputTest, InsertFlagTogglesOnEachInsertPress) {
  EXPECT_EQ(dos::bioskey(2) & 0x80, 0);
  const struct {
    InputEvent e;
    int flag_after;
  } rows[] = {
      {InputEvent::extended(82), 0x80},
      {InputEvent::extended(82, true), 0x80},  // a held key's repeat is not a press
      {InputEvent::extended(83), 0x80},
      {InputEvent::extended(82), 0},
  };
  for (const auto& r : rows) {
    input::post(r.e);
    console_key();
    EXPECT_EQ(dos::bioskey(2) & 0x80, r.flag_after);
  }
  // Shift-word events never carry the toggle away.
  input::post(InputEvent::extended(82));
  input::post(InputEvent::modifiers(platform::SHW_CTRL));
  console_key();
  dos::kbhit();
  EXPECT_EQ(dos::bioskey(2), 0x80 | 0x04);
  EXPECT_EQ(dos::bioskey(0x12), 0x80 | 0x04);
}

TEST_F(InputTest, TextBecomesCodePage437OrItsNearestSpelling) {
  const struct {
    const char* utf8;
    std::vector<int> bytes;
  } rows[] = {
      {"a\xC3\xA8", {'a', 138}},             // e-grave
      {"\xC3\xA0\xC3\xB9", {133, 151}},      // a-grave, u-grave
      {"\xE2\x82\xAC" "b", {'E', 'U', 'R', 'b'}},  // no byte: spelt as its letters
      {"\xC5\x81ukasz", {'L', 'u', 'k', 'a', 's', 'z'}},  // L with stroke
      {"\xC4\x99\xC5\x91\xC8\x98\xC5\xBD", {'e', 'o', 'S', 'Z'}},  // e ogonek, o double acute, S comma, Z caron
      {"\xC5\x93", {'o', 'e'}},                 // ligature oe
      {"\xC3\xB1\xCE\xA9", {164, 234}},          // n-tilde and omega keep their bytes
      {"\xE6\x9D\x8E", {'?'}},                  // no spelling at all: marked, not lost
      {"\xFF" "c\xC3", {'c'}},               // invalid and truncated
      {"\xC0\xAF" "d", {'d'}},               // overlong
      {"\xE2\x96\x91", {0xB0}},              // light shade
      {"\t\n", {}},                          // control characters are not text
      {"\xE2\x99\xAA\xE2\x97\x99\xE2\x86\x92\xE2\x98\xBA", {'?', '?', '?', '?'}},  // symbols on control bytes: no keys
  };
  for (const auto& r : rows) {
    input::post_text(r.utf8);
    std::vector<int> got;
    while (dos::kbhit()) got.push_back(dos::getch());
    EXPECT_EQ(got, r.bytes) << r.utf8;
  }
}

TEST_F(InputTest, HeldRepeatOfASpeltLetterComesWholeOrNotAtAll) {
  input::post_text("x");
  input::post_text("\xE2\x82\xAC", true);  // dropped whole: a key is pending
  EXPECT_EQ(console_key(), "120");
  EXPECT_EQ(console_key(), "");
  input::post_text("\xE2\x82\xAC", true);
  EXPECT_EQ(console_key(), "69");
  EXPECT_EQ(console_key(), "85");
  EXPECT_EQ(console_key(), "82");
  EXPECT_EQ(console_key(), "");
}

// A spelling that loses a letter to a full type-ahead buffer loses the
// letters after it too, even once there is room again: no spelling comes
// with a gap in it.
TEST_F(InputTest, ASpellingThatLosesALetterLosesTheRest) {
  for (int i = 0; i < 14; ++i) input::post(InputEvent::key('a'));
  input::post_text("\xE2\x82\xAC");
  for (int i = 0; i < 16; ++i) input::step();  // the a's and E fill the buffer; U finds no room
  EXPECT_EQ(dos::getch(), 'a');                // room again for R
  input::step();
  std::string got;
  while (dos::kbhit()) got += static_cast<char>(dos::getch());
  EXPECT_EQ(got, std::string(13, 'a') + "E");
}

// How long each keyboard test slept, after what the program did before it:
// never while busy, briefly while something may be timed (a held button
// repeats, a clock read paces an animation), long when only input can
// change anything.
TEST_F(InputTest, IdleKeyboardTestWaitsLongUnlessBusyOrTimed) {
  auto& b = platform::backend();
  const struct {
    const char* what;
    void (*before)();
    uint64_t slept;
  } rows[] = {
      {"nothing", [] {}, 1000},
      {"a key arrives", [] { input::post(InputEvent::key('a')); }, 0},
      {"the key is read", [] { dos::getch(); }, 0},
      {"nothing again", [] {}, 1000},
      {"left button pressed", [] { input::post(InputEvent::mouse(5, 5, 1)); }, 0},
      {"button held", [] {}, 10},
      {"still held", [] {}, 10},
      {"released", [] { input::post(InputEvent::mouse(5, 5, 0)); }, 0},
      {"up", [] {}, 1000},
      {"clock read", [] { (void)dos::clock(); }, 10},
      {"clock not read", [] {}, 1000},
  };
  for (const auto& r : rows) {
    r.before();
    uint64_t start = b.now_ms();
    dos::kbhit();
    EXPECT_EQ(b.now_ms() - start, r.slept) << r.what;
  }
}

TEST_F(InputTest, ClockTicksAt18Point2PerSecond) {
  const struct {
    uint64_t ms;
    long ticks;
  } rows[] = {{0, 0}, {54, 0}, {55, 1}, {1000, 18}, {5000, 91}, {3600000, 65520}};
  for (const auto& r : rows) {
    platform::headless::reset();
    platform::headless::advance_ms(r.ms);
    EXPECT_EQ(dos::clock(), r.ticks) << r.ms;
  }
}

TEST_F(InputTest, ExitUnwindsWithItsCode) {
  try {
    dos::exit(3);
  } catch (const platform::ExitRequest& e) {
    EXPECT_EQ(e.code, 3);
    return;
  }
  FAIL();
}

namespace {

// The headless backend, noting presentations and waits.
class RecordingBackend : public platform::Backend {
 public:
  std::string log;
  Status open() override { return {}; }
  void close() override {}
  void pump() override {}
  void present() override { log += "P"; }
  // Each wait moves the clock 10 ms on, so frames can come too soon.
  void wait_event(int) override {
    log += "W";
    base().wait_event(10);
  }
  uint64_t now_ms() override { return base().now_ms(); }
  [[noreturn]] void exit(int code) override { throw platform::ExitRequest{code}; }
  static platform::Backend& base() { return platform::headless::default_backend(); }
};

}  // namespace

TEST_F(InputTest, FramesArePresentedWhenChangedAtMostEvery16MsAndBeforeEveryWait) {
  RecordingBackend rec;
  platform::set_backend(&rec);
  const struct {
    const char* what;
    void (*action)();
    const char* log;
  } rows[] = {
      {"first poll", [] {}, "PW"},  // the first frame is always shown
      {"idle", [] {}, "W"},
      {"drawn: no wait", [] { putpixel(1, 1, 15); }, "P"},
      {"drawn again too soon", [] { putpixel(2, 1, 15); }, ""},
      {"idle: the late frame first", [] {}, "PW"},
      {"hidden cursor moves", [] { input::post(InputEvent::mouse(50, 50, 0)); }, ""},
      {"cursor shown", [] { dos::MouseRegs r{}; r.ax = 1; dos::int33(r); }, "PW"},
      {"cursor moves within 16 ms", [] { input::post(InputEvent::mouse(60, 50, 0)); }, ""},
      {"idle: the moved cursor first", [] {}, "PW"},
      {"idle", [] {}, "W"},
      {"cursor moves", [] { input::post(InputEvent::mouse(70, 50, 0)); }, "P"},
  };
  dos::MouseRegs reset{};
  dos::int33(reset);
  for (const auto& r : rows) {
    rec.log.clear();
    r.action();
    dos::kbhit();
    EXPECT_EQ(rec.log, r.log) << r.what;
  }
}
