#include "KEYMOUSE/Key.h"

#include "platform/dos.h"

namespace {
int shift_of_key = 0;  // the shift word of the key Key gave last

int ReadKey() {
  int c = dos::getch();
  return c != 0 ? c : -dos::getch();
}
}  // namespace

int Key() {
  // The later letters of one character typed as several (EUR for the euro
  // sign) wait from the call before: they take no input step of their own.
  if (!dos::spelling_follows() && !dos::kbhit()) return 0;
  int code = ReadKey();
  shift_of_key = dos::key_shift_word();
  // Type-ahead goes a whole key at a time: each keyboard test is an input
  // step, so one per key leaves a click queued behind them for later passes.
  // The rest of the character just read is no type-ahead: it comes at the
  // next calls; a key dropped takes its own rest with it.
  for (bool dropping = false; dropping || !dos::spelling_follows(); dropping = true) {
    if (!dos::kbhit()) break;
    const bool rest = dos::spelling_follows() != 0;
    if (rest && !dropping) break;
    if (rest) {
      dos::getch();
    } else {
      ReadKey();
    }
  }
  return code;
}

namespace {
int flag(int mask) { return (dos::bioskey(0x02) & mask) != 0 ? 1 : 0; }
int extended(int mask) { return (dos::bioskey(0x12) & mask) != 0 ? 1 : 0; }
}  // namespace

int KEYSHIFT() { return (shift_of_key & 0x03) != 0 ? 1 : 0; }

int RSHIFT() { return flag(0x01); }
int LSHIFT() { return flag(0x02); }
int SHIFT() { return flag(0x03); }
int CTRL() { return flag(0x04); }
int ALT() { return flag(0x08); }
int NUMON() { return flag(0x10); }
int CAPSON() { return flag(0x20); }
int SCROLLON() { return flag(0x40); }
int INSON() { return flag(0x80); }
int LCTRL() { return extended(0x0100); }
int LALT() { return extended(0x0200); }
int RCTRL() { return extended(0x0400); }
int RALT() { return extended(0x0800); }
int NUM() { return extended(0x1000); }
int CAPS() { return extended(0x2000); }
int SCROLL() { return extended(0x4000); }
int SYSREQ() { return extended(0x8000); }
