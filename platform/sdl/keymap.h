// SDL keys as the PC console delivers them.
#pragma once

#include <SDL.h>

#include "platform/input.h"

namespace platform::sdl {

// The BIOS shift word after a key event: Shift, Ctrl, Alt and the lock
// states from the event's modifiers, the held lock and SysReq keys from
// `held` (which the caller keeps up to date with key_held).
uint16_t shift_word(SDL_Keymod mod, uint16_t held);
// Folds a key press or release into the held-key bits.
uint16_t key_held(uint16_t held, SDL_Scancode sc, bool down);

// The console key for a key press, given the shift word; false when the
// key gives none (it arrives as text, or is a modifier). A Ctrl or Alt code
// sets *swallow_text: the same key must not produce text as well.
bool console_key(const SDL_Keysym& k, uint16_t shift, InputEvent* out, bool* swallow_text);

}  // namespace platform::sdl
