// Input as the console, the BIOS and the mouse driver see it, fed by a
// backend (or directly by a test) in arrival order.
//
// One input step per keyboard test: dos::kbhit() pumps the backend, then
// takes the pointer motion pending up to the next key, button or modifier
// event, then that event, and no more. A key stays waiting until it is read;
// a button or modifier change stays the current state until the next
// keyboard test. So a click or an Alt tap whose press and release arrive
// together is seen down in one pass and up in the next, and every poll of
// one pass sees the same mouse. A key repeat of the operating system that
// arrives while earlier events are still pending is dropped.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct InputEvent {
  enum class Kind : uint8_t { Key, Mouse, Modifiers };
  Kind kind = Kind::Key;

  // Key: the console bytes. ch 1..255 is a character (code page 437);
  // ch 0 is an extended key whose scan code is in scan (Up 72, Del 83,
  // F1 59, F11 133, Alt+X 45, ...).
  int ch = 0;
  int scan = 0;
  bool repeat = false;  // produced by the operating system's key repeat
  // A later letter of the spelling of one typed character (EUR for the
  // euro sign): it comes after the letter before it, never as type-ahead.
  bool spelling = false;

  // Mouse: pointer in screen pixels and the button bits (1 left, 2 right,
  // 4 middle) after the event.
  int x = 0, y = 0;
  unsigned buttons = 0;

  // Modifiers: the BIOS extended shift word after the event, without the
  // Insert toggle (0x80), which the input layer keeps itself.
  uint16_t shift_word = 0;

  static InputEvent key(int ch, int scan = 0, bool repeat = false);
  static InputEvent extended(int scan, bool repeat = false) { return key(0, scan, repeat); }
  static InputEvent mouse(int x, int y, unsigned buttons);
  static InputEvent modifiers(uint16_t shift_word);
};

// Shift-word bits, as the BIOS lays them out.
enum : uint16_t {
  SHW_RSHIFT = 0x01, SHW_LSHIFT = 0x02, SHW_CTRL = 0x04, SHW_ALT = 0x08,
  SHW_SCROLL_ON = 0x10, SHW_NUM_ON = 0x20, SHW_CAPS_ON = 0x40, SHW_INSERT_ON = 0x80,
  SHW_LCTRL = 0x0100, SHW_LALT = 0x0200, SHW_RCTRL = 0x0400, SHW_RALT = 0x0800,
  SHW_SCROLL_KEY = 0x1000, SHW_NUM_KEY = 0x2000, SHW_CAPS_KEY = 0x4000, SHW_SYSREQ = 0x8000,
};

namespace input {

void post(const InputEvent& e);  // appends to the pending events
int pending();                   // events not yet stepped into
bool step();                     // one input step (what kbhit does after pumping); true if an event was taken
void reset();                    // drops everything: no events, no key, mouse at (0, 0) up, flags 0,
                                 // driver and frame pacing as at start

// The mouse as the driver reports it after the last step.
int mouse_x();
int mouse_y();
unsigned mouse_buttons();

// Typed text as UTF-8: each character becomes the key events of its code
// page 437 spelling (cp437_spelling), the later letters of a spelling
// marked as such; invalid sequences and control characters are dropped.
// repeat marks text produced by the operating system's key repeat.
void post_text(const char* utf8, bool repeat = false);
// The bytes of those key events, in order.
std::string typed_bytes(const char* utf8);

}  // namespace input

// The cursor as the presenter draws it over the frame (never into it).
struct CursorImage {
  bool visible;         // hide count 0, driver reset, pointer not in the conditional-off area
  int x, y;             // pointer position
  int hot_x, hot_y;     // hot spot within the 16x16 shape
  uint16_t screen_mask[16];
  uint16_t cursor_mask[16];
};
CursorImage cursor();

}  // namespace platform
