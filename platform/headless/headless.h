// The headless backend: no window; input posted by tests or read from a
// script; a virtual clock that moves only while the program waits.
//
// Script language, one command a line (names case-insensitive; blank lines
// and lines starting with # are ignored):
//
//   Up  Down  Left  Right  Home  End  PgUp  PgDn  Ins  Del
//   F1 .. F12  Enter  Esc  Tab  Backspace  Space
//                      a key (also PageUp, PageDown, Insert, Delete, Return,
//                      Escape, BkSp)
//   Ctrl+A  Alt+X  Alt+1  Shift+Tab  Ctrl+Left  Alt+F4 ...
//                      a key with modifiers held: the modifier press, the
//                      key and the release arrive together, as from a real
//                      keyboard (Ctrl or Alt with a letter or digit, or
//                      Shift, Ctrl or Alt with a named key)
//   text <utf8>        typed text, each character its code page 437
//                      spelling, one key a wait (as a typist keeps pace
//                      with the program)
//   move X Y           the pointer moves to (X, Y), buttons as they are
//   press / release    the left button goes down / up where the pointer is
//   click X Y          move, press and release arriving together
//   alt                a tap of the left Alt key (press and release together)
//   wait MS            lets MS milliseconds of virtual time pass (at most
//                      a day)
//   snap FILE.png      writes the frame as a PNG file
//
// The script runs only while the program is idle: each time the program
// waits for input (dos::kbhit with nothing to do), the next line is carried
// out. A key, move, press, release, click or alt line delivers its events
// and ends that wait; a text line delivers one key a wait until its text
// is typed; a wait line is used up by the program's waits
// (each advances the clock by up to its own length), so timed behaviour
// such as the auto-repeat of a held button is deterministic; snap lines are
// done at once and the script goes on. When the program waits after the
// last line, the backend unwinds as exit does, with SCRIPT_END as the code,
// so a runner never hangs.
//
// Without a script, waiting only moves the clock on; tests post input with
// platform::input::post and may move the clock with advance_ms.
#pragma once

#include <cstdint>
#include <string>

#include "platform/backend.h"
#include "platform/result.h"

namespace platform::headless {

// The ExitRequest code of a script that has run out.
inline constexpr int SCRIPT_END = 255;

Backend& default_backend();
// Makes it the program's backend (set_default_backend).
void install();

// Moves the virtual clock on by ms, as if the program had waited.
void advance_ms(uint64_t ms);

// The longest script file read.
inline constexpr size_t MAX_SCRIPT_BYTES = 1 << 20;

// Loads a script (replacing any other); fails with a message naming the
// line when it cannot be read or has an unknown command, or naming the
// file when it is a folder or longer than MAX_SCRIPT_BYTES.
Status load_script(const char* path);
Status load_script_text(const std::string& text);
// Lines of the script not carried out yet (0 without a script).
int script_lines_left();
// Snapshots that could not be written since the script was loaded.
int failed_snaps();

// No script, clock at 0.
void reset();

}  // namespace platform::headless
