/*
 * Each table row goes the whole way a key travels: a key description is turned into an InputEvent,
 * posted, and read back as the numbers a console program would get, "0 72" being a zero and then a
 * scan code. A false return means the combination makes no key event, so nothing is posted for it.
 * Names as text are checked separately, without the queue.
 */
#include "platform/input/keys.h"

#include "fixture.h"

using platform::InputEvent;
using platform::keys::Named;
namespace input = platform::input;

namespace {
// Alt and Ctrl set two bits each, the general one and the left-hand one, while Shift has its left
// bit alone.
constexpr uint16_t kAlt = platform::SHW_ALT | platform::SHW_LALT;
constexpr uint16_t kCtrl = platform::SHW_CTRL | platform::SHW_LCTRL;
constexpr uint16_t kShift = platform::SHW_LSHIFT;
}  // namespace

TEST_F(InputTest, NamedKeysGiveTheConsoleBytes) {
  // Modifiers shift F1 to another code range: 59 plain, 84 with Shift, 94 with Ctrl, 104 with Alt.
  // Up with Shift and Esc with Ctrl keep their plain codes.
  const struct {
    Named k;
    uint16_t mods;
    const char* bytes;
  } rows[] = {
      {Named::Up, 0, "0 72"},         {Named::Down, 0, "0 80"},      {Named::Left, 0, "0 75"},
      {Named::Right, 0, "0 77"},      {Named::Home, 0, "0 71"},      {Named::End, 0, "0 79"},
      {Named::PgUp, 0, "0 73"},       {Named::PgDn, 0, "0 81"},      {Named::Insert, 0, "0 82"},
      {Named::Delete, 0, "0 83"},     {Named::F1, 0, "0 59"},        {Named::F10, 0, "0 68"},
      {Named::F11, 0, "0 133"},       {Named::F12, 0, "0 134"},      {Named::Enter, 0, "13"},
      {Named::Esc, 0, "27"},          {Named::Tab, 0, "9"},          {Named::Backspace, 0, "8"},
      {Named::Space, 0, "32"},        {Named::F1, kShift, "0 84"},   {Named::F1, kCtrl, "0 94"},
      {Named::F1, kAlt, "0 104"},     {Named::F11, kAlt, "0 139"},   {Named::Left, kCtrl, "0 115"},
      {Named::Tab, kShift, "0 15"},   {Named::Enter, kCtrl, "10"},   {Named::Backspace, kCtrl, "127"},
      {Named::Up, kShift, "0 72"},    {Named::Esc, kCtrl, "27"},
  };
  for (const auto& r : rows) {
    InputEvent e;
    // The assertion stops the test on a refusal, because e is worth posting only once named_key
    // has accepted it.
    ASSERT_TRUE(platform::keys::named_key(r.k, r.mods, &e)) << r.bytes;
    input::post(e);
    EXPECT_EQ(console_key(), r.bytes);
  }
  InputEvent e;
  EXPECT_FALSE(platform::keys::named_key(Named::Tab, kAlt, &e));  // the system's own
}

TEST_F(InputTest, LettersWithCtrlOrAltGiveTheirCodes) {
  // Case makes no difference with Alt: x and X both give 45. Ctrl gives the place in the alphabet,
  // 1 to 26, and when both are held the Alt code wins, so 'a' gives "0 30" and not "1".
  const struct {
    char c;
    uint16_t mods;
    const char* bytes;
  } rows[] = {
      {'x', kAlt, "0 45"}, {'X', kAlt, "0 45"}, {'q', kAlt, "0 16"}, {'m', kAlt, "0 50"},
      {'1', kAlt, "0 120"}, {'9', kAlt, "0 128"}, {'0', kAlt, "0 129"},
      {'a', kCtrl, "1"},  {'z', kCtrl, "26"},   {'a', kCtrl | kAlt, "0 30"},
  };
  for (const auto& r : rows) {
    InputEvent e;
    ASSERT_TRUE(platform::keys::letter_key(r.c, r.mods, &e)) << r.c;
    input::post(e);
    EXPECT_EQ(console_key(), r.bytes) << r.c;
  }
  InputEvent e;
  EXPECT_FALSE(platform::keys::letter_key('a', 0, &e));     // arrives as text
  EXPECT_FALSE(platform::keys::letter_key('a', kShift, &e));
  EXPECT_FALSE(platform::keys::letter_key('1', kCtrl, &e));
  EXPECT_FALSE(platform::keys::letter_key('-', kAlt, &e));
}

TEST_F(InputTest, KeyNamesAsScriptsWriteThem) {
  const struct {
    const char* name;
    Named k;
  } rows[] = {{"Up", Named::Up},       {"pgdn", Named::PgDn},       {"PageUp", Named::PgUp},
              {"Insert", Named::Insert}, {"DEL", Named::Delete},    {"f11", Named::F11},
              {"Return", Named::Enter},  {"Escape", Named::Esc},    {"BkSp", Named::Backspace}};
  for (const auto& r : rows) {
    Named k;
    ASSERT_TRUE(platform::keys::named_from_text(r.name, &k)) << r.name;
    EXPECT_EQ(k, r.k) << r.name;
  }
  Named k;
  // F13 lies just past the last key, and "Pg" begins two names, so a prefix must not match.
  EXPECT_FALSE(platform::keys::named_from_text("F13", &k));
  EXPECT_FALSE(platform::keys::named_from_text("Pg", &k));
}
