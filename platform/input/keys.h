// Keys as the PC console delivers them, for the backends: which bytes a
// named key or a letter gives with the modifiers held.
#pragma once

#include <cstdint>

#include "platform/input.h"

namespace platform::keys {

enum class Named {
  Up, Down, Left, Right, Home, End, PgUp, PgDn, Insert, Delete,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Enter, Esc, Tab, Backspace, Space,
};

// The console key for a named key with the modifiers of shift_word held
// (Shift, Ctrl and Alt change function keys, cursor keys and a few others
// as the BIOS does). False when that combination gives no key.
bool named_key(Named k, uint16_t shift_word, InputEvent* out);

// The console key for a letter a-z or a digit 0-9 pressed with Ctrl or Alt:
// Ctrl+letter is 1..26, Alt+letter or digit an extended key (Alt+X 0,45;
// Alt+1 .. Alt+0 0,120 .. 0,129). False without Ctrl or Alt (the character
// then arrives as text) or for any other character.
bool letter_key(char c, uint16_t shift_word, InputEvent* out);

// A key name as scripts write it ("Up", "PgDn", "F11", "Enter", "Esc", ...;
// case-insensitive). False when the name is unknown.
bool named_from_text(const char* name, Named* out);

}  // namespace platform::keys
