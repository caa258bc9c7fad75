// The event queue and the one-input-step rule (see platform/input.h).
#include <cstring>
#include <deque>
#include <string>

#include "platform/cp437.h"
#include "platform/input.h"
#include "platform/input/internal.h"

namespace platform {

InputEvent InputEvent::key(int ch, int scan, bool repeat) {
  InputEvent e;
  e.kind = Kind::Key;
  e.ch = ch;
  e.scan = scan;
  e.repeat = repeat;
  return e;
}

InputEvent InputEvent::mouse(int x, int y, unsigned buttons) {
  InputEvent e;
  e.kind = Kind::Mouse;
  e.x = x;
  e.y = y;
  e.buttons = buttons;
  return e;
}

InputEvent InputEvent::modifiers(uint16_t shift_word) {
  InputEvent e;
  e.kind = Kind::Modifiers;
  e.shift_word = shift_word;
  return e;
}

namespace input {
namespace {

constexpr int kInsertScan = 82;
// The BIOS buffer holds 15 keys; further type-ahead is lost, as there.
constexpr size_t kTypeAhead = 15;

struct Key {
  uint8_t ch, scan;
  bool spelling;  // a later letter of one typed character's spelling
  uint16_t shift;  // the modifiers held when it came
};

struct Pending {
  InputEvent e;
  bool motion;  // a mouse event that changes no button
};

struct State {
  std::deque<Pending> pending;
  unsigned tail_buttons = 0;  // the buttons once every pending event is taken

  std::deque<Key> keys;
  bool spelling_lost = false;  // a letter of the spelling being taken found no room
  bool scan_next = false;  // the 0 of an extended key was read, its scan code is next
  uint16_t read_shift = 0;  // the modifiers of the key taken last

  int x = 0, y = 0;
  unsigned buttons = 0;
  uint16_t shift = 0;
  bool insert = false;
};

State& st() {
  static State s;
  return s;
}

void take_key(const InputEvent& e) {
  State& s = st();
  if (e.ch == 0 && e.scan == kInsertScan && !e.repeat) s.insert = !s.insert;
  // A spelling that lost a letter loses the rest: half of it is no letter.
  if (e.spelling && s.spelling_lost) return;
  s.spelling_lost = s.keys.size() >= kTypeAhead;
  if (!s.spelling_lost)
    s.keys.push_back({static_cast<uint8_t>(e.ch), static_cast<uint8_t>(e.scan), e.spelling, s.shift});
}

}  // namespace

void post(const InputEvent& e) {
  State& s = st();
  bool motion = false;
  switch (e.kind) {
    case InputEvent::Kind::Key:
      if (e.ch == 0 && e.scan == 0) return;
      // Held keys must not pile up behind a slow loop.
      if (e.repeat && (!s.pending.empty() || !s.keys.empty())) return;
      break;
    case InputEvent::Kind::Mouse:
      motion = e.buttons == s.tail_buttons;
      // Consecutive motion collapses to its last position: a step passes
      // through all of it anyway.
      if (motion && !s.pending.empty() && s.pending.back().motion) {
        s.pending.back().e.x = e.x;
        s.pending.back().e.y = e.y;
        return;
      }
      s.tail_buttons = e.buttons;
      break;
    case InputEvent::Kind::Modifiers:
      break;
  }
  s.pending.push_back({e, motion});
}

int pending() { return static_cast<int>(st().pending.size()); }

bool step() {
  State& s = st();
  bool took = false;
  while (!s.pending.empty()) {
    auto [e, motion] = s.pending.front();
    s.pending.pop_front();
    took = true;
    switch (e.kind) {
      case InputEvent::Kind::Mouse:
        s.x = e.x;
        s.y = e.y;
        s.buttons = e.buttons;
        if (motion) continue;
        return true;
      case InputEvent::Kind::Key:
        take_key(e);
        return true;
      case InputEvent::Kind::Modifiers:
        s.shift = e.shift_word & static_cast<uint16_t>(~SHW_INSERT_ON);
        return true;
    }
  }
  return took;
}

void reset() {
  st() = State{};
  detail::reset_driver();
  detail::reset_console();
}

namespace {

// Each character of typed text as its code page 437 spelling, in order;
// bytes that make no character give none, and neither do control
// characters, which are keys of their own, never typed text. A symbol whose
// byte is a control code (the note on 13, the arrow on 26) would arrive as
// that key, Enter or Ctrl-Z: it is marked instead.
template <class Take>
void spell(const char* utf8, Take take) {
  if (!utf8) return;
  const char* end = utf8 + std::strlen(utf8);
  for (const char* p = utf8; p < end;) {
    const int32_t cp = next_utf8(p, end);
    if (cp < 0x20) continue;
    const std::string spelt = cp437_spelling(static_cast<uint32_t>(cp));
    take(static_cast<unsigned char>(spelt[0]) < 0x20 ? std::string("?") : spelt);
  }
}

}  // namespace

void post_text(const char* utf8, bool repeat) {
  spell(utf8, [&](const std::string& spelling) {
    for (size_t i = 0; i < spelling.size(); ++i) {
      const int before = pending();
      InputEvent e = InputEvent::key(static_cast<unsigned char>(spelling[i]), 0, repeat && i == 0);
      e.spelling = i > 0;
      post(e);
      if (pending() == before) break;  // a dropped repeat takes its whole spelling with it
    }
  });
}

std::string typed_bytes(const char* utf8) {
  std::string bytes;
  spell(utf8, [&](const std::string& spelling) { bytes += spelling; });
  return bytes;
}

}  // namespace input

namespace input::detail {

bool key_waiting() { return !st().keys.empty(); }

bool spelling_waiting() {
  const State& s = st();
  return !s.keys.empty() && s.keys.front().spelling && !s.scan_next;
}

int take_byte() {
  State& s = st();
  if (s.keys.empty()) return -1;
  Key k = s.keys.front();
  if (k.ch == 0 && !s.scan_next) {
    s.scan_next = true;
    return 0;
  }
  s.scan_next = false;
  s.read_shift = k.shift;
  s.keys.pop_front();
  return k.ch ? k.ch : k.scan;
}

int peek_word() {
  const State& s = st();
  if (s.keys.empty()) return -1;
  return s.keys.front().scan << 8 | s.keys.front().ch;
}

int take_word() {
  int w = peek_word();
  if (w >= 0) {
    st().read_shift = st().keys.front().shift;
    st().keys.pop_front();
    st().scan_next = false;
  }
  return w;
}

uint16_t read_key_shift() { return st().read_shift; }

uint16_t shift_word() {
  const State& s = st();
  return static_cast<uint16_t>(s.shift | (s.insert ? SHW_INSERT_ON : 0));
}

int pointer_x() { return st().x; }
int pointer_y() { return st().y; }
unsigned pointer_buttons() { return st().buttons; }
void set_pointer(int x, int y) {
  st().x = x;
  st().y = y;
}

}  // namespace input::detail
}  // namespace platform
