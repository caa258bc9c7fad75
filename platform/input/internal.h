// What the parts of the input layer share among themselves; not for callers.
#pragma once

#include <cstdint>

namespace platform::input::detail {

// The console's waiting keys (a small type-ahead buffer, as the BIOS has).
bool key_waiting();
// The waiting key is a later letter of one typed character's spelling.
bool spelling_waiting();
// The next console byte of the waiting key: an extended key gives 0, then
// its scan code. -1 when no key waits.
int take_byte();
// The whole waiting key as the BIOS word (scan << 8 | character), -1 when
// none waits; take removes it.
int peek_word();
int take_word();
// The shift word as it was when the key taken last came.
uint16_t read_key_shift();

// The shift word with the Insert toggle folded in.
uint16_t shift_word();

// The raw pointer, as the last step left it.
int pointer_x();
int pointer_y();
unsigned pointer_buttons();
void set_pointer(int x, int y);

// Whether dos::clock was read since the last call.
void note_clock_read();
bool take_clock_read();

// The mouse driver's and the console's own state back to power-on.
void reset_driver();
void reset_console();

}  // namespace platform::input::detail
