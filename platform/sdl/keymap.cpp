/*
 * Turns SDL key events into the PC shift word and console key codes by table lookup, keeping no
 * state of its own. The caller folds each press or release into its held bits with key_held,
 * passes those to shift_word, and gives the resulting word to console_key. That tries the named
 * keys first, then the keypad when Num Lock is off, and last letters and digits under Ctrl or Alt.
 * The encoding itself is left to keys::named_key and keys::letter_key.
 */
#include "platform/sdl/keymap.h"

#include <iterator>

#include "platform/input/keys.h"

namespace platform::sdl {
namespace {

using keys::Named;

struct ScanName {
  SDL_Scancode sc;
  Named k;
};

constexpr ScanName kNamed[] = {
    {SDL_SCANCODE_UP, Named::Up},         {SDL_SCANCODE_DOWN, Named::Down},
    {SDL_SCANCODE_LEFT, Named::Left},     {SDL_SCANCODE_RIGHT, Named::Right},
    {SDL_SCANCODE_HOME, Named::Home},     {SDL_SCANCODE_END, Named::End},
    {SDL_SCANCODE_PAGEUP, Named::PgUp},   {SDL_SCANCODE_PAGEDOWN, Named::PgDn},
    {SDL_SCANCODE_INSERT, Named::Insert}, {SDL_SCANCODE_DELETE, Named::Delete},
    {SDL_SCANCODE_F1, Named::F1},         {SDL_SCANCODE_F2, Named::F2},
    {SDL_SCANCODE_F3, Named::F3},         {SDL_SCANCODE_F4, Named::F4},
    {SDL_SCANCODE_F5, Named::F5},         {SDL_SCANCODE_F6, Named::F6},
    {SDL_SCANCODE_F7, Named::F7},         {SDL_SCANCODE_F8, Named::F8},
    {SDL_SCANCODE_F9, Named::F9},         {SDL_SCANCODE_F10, Named::F10},
    {SDL_SCANCODE_F11, Named::F11},       {SDL_SCANCODE_F12, Named::F12},
    {SDL_SCANCODE_RETURN, Named::Enter},  {SDL_SCANCODE_KP_ENTER, Named::Enter},
    {SDL_SCANCODE_ESCAPE, Named::Esc},    {SDL_SCANCODE_TAB, Named::Tab},
    {SDL_SCANCODE_BACKSPACE, Named::Backspace},
};

// With Num Lock off the keypad is the cursor block.
constexpr ScanName kKeypad[] = {
    {SDL_SCANCODE_KP_8, Named::Up},     {SDL_SCANCODE_KP_2, Named::Down},  {SDL_SCANCODE_KP_4, Named::Left},
    {SDL_SCANCODE_KP_6, Named::Right},  {SDL_SCANCODE_KP_7, Named::Home},  {SDL_SCANCODE_KP_1, Named::End},
    {SDL_SCANCODE_KP_9, Named::PgUp},   {SDL_SCANCODE_KP_3, Named::PgDn},  {SDL_SCANCODE_KP_0, Named::Insert},
    {SDL_SCANCODE_KP_PERIOD, Named::Delete},
};

// A miss leaves *k unset, so the result must be tested before k is used.
bool find(const ScanName* rows, size_t n, SDL_Scancode sc, Named* k) {
  for (size_t i = 0; i < n; ++i) {
    if (rows[i].sc == sc) {
      *k = rows[i].k;
      return true;
    }
  }
  return false;
}

// The letter or digit of a key: from the layout when it gives one, else from
// the key's place on the keyboard.
char letter_of(const SDL_Keysym& k) {
  // The layout wins: on a French keyboard the key at SDL_SCANCODE_Q has sym 'a' and gives 'a'. A
  // symbol outside both ranges falls through to the scancode, where that key gives 'q'.
  if ((k.sym >= 'a' && k.sym <= 'z') || (k.sym >= '0' && k.sym <= '9')) return static_cast<char>(k.sym);
  if (k.scancode >= SDL_SCANCODE_A && k.scancode <= SDL_SCANCODE_Z) return static_cast<char>('a' + (k.scancode - SDL_SCANCODE_A));
  if (k.scancode >= SDL_SCANCODE_1 && k.scancode <= SDL_SCANCODE_9) return static_cast<char>('1' + (k.scancode - SDL_SCANCODE_1));
  // SDL numbers the 0 key after 9, so the range above cannot reach it.
  if (k.scancode == SDL_SCANCODE_0) return '0';
  return 0;
}

}  // namespace

uint16_t shift_word(SDL_Keymod mod, uint16_t held) {
  struct Bit {
    int kmod;
    uint16_t bits;
  };
  constexpr Bit kBits[] = {
      {KMOD_RSHIFT, SHW_RSHIFT},           {KMOD_LSHIFT, SHW_LSHIFT},
      {KMOD_LCTRL, SHW_CTRL | SHW_LCTRL},  {KMOD_RCTRL, SHW_CTRL | SHW_RCTRL},
      {KMOD_LALT, SHW_ALT | SHW_LALT},     {KMOD_RALT, SHW_ALT | SHW_RALT},
      {KMOD_SCROLL, SHW_SCROLL_ON},        {KMOD_NUM, SHW_NUM_ON},
      {KMOD_CAPS, SHW_CAPS_ON},
  };
  // SDL's modifiers tell whether a lock is on, not whether its key is down; that part comes from
  // held.
  uint16_t w = held;
  for (const Bit& b : kBits) {
    if (mod & b.kmod) w |= b.bits;
  }
  return w;
}

uint16_t key_held(uint16_t held, SDL_Scancode sc, bool down) {
  uint16_t bit = 0;
  switch (sc) {
    case SDL_SCANCODE_SCROLLLOCK: bit = SHW_SCROLL_KEY; break;
    case SDL_SCANCODE_NUMLOCKCLEAR: bit = SHW_NUM_KEY; break;
    case SDL_SCANCODE_CAPSLOCK: bit = SHW_CAPS_KEY; break;
    case SDL_SCANCODE_SYSREQ:
    case SDL_SCANCODE_PRINTSCREEN: bit = SHW_SYSREQ; break;
    default: return held;
  }
  return static_cast<uint16_t>(down ? held | bit : held & ~bit);
}

bool console_key(const SDL_Keysym& k, uint16_t shift, InputEvent* out, bool* swallow_text) {
  *swallow_text = false;
  Named named;
  // With Num Lock on, keypad 8 misses both tables; even under Ctrl, letter_of gives 0 for it and
  // the result is false.
  if (find(kNamed, std::size(kNamed), k.scancode, &named) ||
      (!(shift & SHW_NUM_ON) && find(kKeypad, std::size(kKeypad), k.scancode, &named))) {
    return keys::named_key(named, shift, out);
  }
  if (!(shift & (SHW_CTRL | SHW_ALT))) return false;
  char c = letter_of(k);
  // A combination without a code leaves *swallow_text false, so its text can still arrive.
  if (!c || !keys::letter_key(c, shift, out)) return false;
  *swallow_text = true;
  return true;
}

}  // namespace platform::sdl
