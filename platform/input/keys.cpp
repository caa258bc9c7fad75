/*
 * Turns a key plus the held modifiers into the console event a PC keyboard would give. One table
 * serves both lookups of named keys: named_from_text finds a row by its spelling, named_key by its
 * enumerator and then picks the column for the modifier. letter_key works from the character
 * instead. No state is kept between calls, and *out is written only when the result is true.
 */
#include "platform/input/keys.h"

#include <cctype>
#include <cstring>
#include <strings.h>

namespace platform::keys {
namespace {

// Per named key: the scan code, the character (0 for an extended key), and
// what Shift, Ctrl and Alt make of it: an extended code (0: as without the
// modifier; -1: no key), or for Ctrl a character above 255 - 256 (Ctrl+Enter
// is line feed, Ctrl+Backspace 127).
struct Row {
  Named k;
  const char* names;  // '|'-separated
  int scan, ch, shift, ctrl, alt;
};

// Larger than every extended code in the table, so one comparison tells the two kinds apart:
// Ctrl+Enter is held as 266 and leaves as character 10 with scan code 28.
constexpr int kCtrlChar = 256;

constexpr Row kRows[] = {
    {Named::Up, "Up", 72, 0, 0, 141, 152},
    {Named::Down, "Down", 80, 0, 0, 145, 160},
    {Named::Left, "Left", 75, 0, 0, 115, 155},
    {Named::Right, "Right", 77, 0, 0, 116, 157},
    {Named::Home, "Home", 71, 0, 0, 119, 151},
    {Named::End, "End", 79, 0, 0, 117, 159},
    {Named::PgUp, "PgUp|PageUp", 73, 0, 0, 132, 153},
    {Named::PgDn, "PgDn|PageDown", 81, 0, 0, 118, 161},
    {Named::Insert, "Ins|Insert", 82, 0, 0, 146, 162},
    {Named::Delete, "Del|Delete", 83, 0, 0, 147, 163},
    {Named::F1, "F1", 59, 0, 84, 94, 104},
    {Named::F2, "F2", 60, 0, 85, 95, 105},
    {Named::F3, "F3", 61, 0, 86, 96, 106},
    {Named::F4, "F4", 62, 0, 87, 97, 107},
    {Named::F5, "F5", 63, 0, 88, 98, 108},
    {Named::F6, "F6", 64, 0, 89, 99, 109},
    {Named::F7, "F7", 65, 0, 90, 100, 110},
    {Named::F8, "F8", 66, 0, 91, 101, 111},
    {Named::F9, "F9", 67, 0, 92, 102, 112},
    {Named::F10, "F10", 68, 0, 93, 103, 113},
    {Named::F11, "F11", 133, 0, 135, 137, 139},
    {Named::F12, "F12", 134, 0, 136, 138, 140},
    {Named::Enter, "Enter|Return", 28, 13, 0, kCtrlChar + 10, 28},
    {Named::Esc, "Esc|Escape", 1, 27, 0, 0, 1},
    {Named::Tab, "Tab", 15, 9, 15, 148, -1},
    {Named::Backspace, "Backspace|BkSp", 14, 8, 0, kCtrlChar + 127, 14},
    {Named::Space, "Space", 57, 32, 0, 0, -1},
};

// Scan codes of the letters a-z and of the digits 1-9, 0 on the PC keyboard.
constexpr int kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// Compares whole alternatives, length first, so "Page" does not pass for "PageUp". For "pageup"
// against "PgUp|PageUp", the first alternative fails on length (4 against 6) and the second
// matches.
bool name_matches(const char* names, const char* name) {
  size_t n = std::strlen(name);
  for (const char* p = names;;) {
    const char* bar = std::strchr(p, '|');
    size_t len = bar ? static_cast<size_t>(bar - p) : std::strlen(p);
    if (len == n && strncasecmp(p, name, n) == 0) return true;
    if (!bar) return false;
    p = bar + 1;
  }
}

}  // namespace

bool named_key(Named k, uint16_t shift_word, InputEvent* out) {
  for (const Row& r : kRows) {
    if (r.k != k) continue;
    int code = 0;
    // One modifier decides: Alt before Ctrl, Ctrl before Shift. Ctrl+Shift+F1 therefore gives 94,
    // the Ctrl code.
    if (shift_word & SHW_ALT) {
      code = r.alt;
    } else if (shift_word & SHW_CTRL) {
      code = r.ctrl;
    } else if (shift_word & (SHW_LSHIFT | SHW_RSHIFT)) {
      code = r.shift;
    }
    if (code < 0) return false;
    // This test must come before the one for extended codes, or Ctrl+Backspace would go out as
    // extended code 383. A code of 0 falls through to the plain key, so Shift+Up is still scan
    // code 72.
    if (code > kCtrlChar) {
      *out = InputEvent::key(code - kCtrlChar, r.scan);
    } else if (code > 0) {
      *out = InputEvent::extended(code);
    } else {
      *out = InputEvent::key(r.ch, r.scan);
    }
    return true;
  }
  // Reached only by an enumerator without a row, so a new Named value needs one in kRows.
  return false;
}

bool letter_key(char c, uint16_t shift_word, InputEvent* out) {
  unsigned char u = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
  bool letter = u >= 'a' && u <= 'z';
  bool digit = u >= '0' && u <= '9';
  if (!letter && !digit) return false;
  // Alt wins over Ctrl here too. Digits follow the key row, where 0 comes after 9: '9' gives 119 +
  // 9 = 128 and '0' gives 129.
  if (shift_word & SHW_ALT) {
    *out = InputEvent::extended(letter ? kLetterScan[u - 'a'] : (u == '0' ? 129 : 119 + (u - '0')));
    return true;
  }
  if ((shift_word & SHW_CTRL) && letter) {
    *out = InputEvent::key(u - 'a' + 1, kLetterScan[u - 'a']);
    return true;
  }
  // Ctrl with a digit also ends here, as no key.
  return false;
}

bool named_from_text(const char* name, Named* out) {
  for (const Row& r : kRows) {
    if (name_matches(r.names, name)) {
      *out = r.k;
      return true;
    }
  }
  return false;
}

}  // namespace platform::keys
