// The console keyboard: where input advances, frames are presented and an
// idle program sleeps.
//
// Invariants:
// - each kbhit takes exactly one input step (two pumps when it waited);
// - it waits only when that step took nothing, no key is waiting, and
//   nothing was drawn or read since the previous kbhit, so busy loops never
//   sleep and idle ones use almost no CPU; any event ends the wait at once;
// - the wait is short (kIdleWaitMs) while something may be timed: a mouse
//   button is held (a held button repeats) or the program read the clock
//   since the previous kbhit (an animation); otherwise only input can change
//   anything and it is long (kInputWaitMs);
// - in a build made for the benchmark (ORSEL_BENCH), ORSEL_BUSY_POLL=1 in
//   the environment at start-up turns every wait off, a loop that polls
//   without pause; any other build never reads it.
// - a frame is presented when pixels or the cursor changed, at most once per
//   kFrameMs, before the backend is pumped and always before a wait, so what
//   the user sees is never stale while the program sleeps.
#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/input/internal.h"
#include "platform/termination.h"

namespace {

constexpr int kIdleWaitMs = 10;
constexpr int kInputWaitMs = 1000;
constexpr uint64_t kFrameMs = 16;

bool read_since_poll = false;  // getch or bioskey took a key since the last kbhit
bool dirty_at_poll = false;    // the frame was dirty when the last kbhit ended
bool presented_once = false;
uint64_t last_present_ms = 0;
platform::CursorImage last_cursor{};

bool same_cursor(const platform::CursorImage& a, const platform::CursorImage& b) {
  if (a.visible != b.visible) return false;
  if (!a.visible) return true;  // a hidden cursor moving changes nothing on screen
  return a.x == b.x && a.y == b.y && a.hot_x == b.hot_x && a.hot_y == b.hot_y &&
         std::memcmp(a.screen_mask, b.screen_mask, sizeof a.screen_mask) == 0 &&
         std::memcmp(a.cursor_mask, b.cursor_mask, sizeof a.cursor_mask) == 0;
}

// Presents when something changed; `due_only` keeps to the frame rate.
void present(bool due_only) {
  platform::Backend& b = platform::backend();
  platform::CursorImage c = platform::cursor();
  if (presented_once && !platform::frame_dirty() && same_cursor(c, last_cursor)) return;
  uint64_t now = b.now_ms();
  if (due_only && presented_once && now - last_present_ms < kFrameMs) return;
  b.present();
  platform::clear_frame_dirty();
  presented_once = true;
  last_present_ms = now;
  last_cursor = c;
}

// Benchmark-only: measures what polling without pause would cost.
#ifdef ORSEL_BENCH_BUILD
const bool busy_poll = [] {
  const char* v = std::getenv("ORSEL_BUSY_POLL");
  return v && std::strcmp(v, "1") == 0;
}();
#else
constexpr bool busy_poll = false;
#endif

int idle_wait_ms() {
  bool timed = platform::input::mouse_buttons() != 0 || platform::input::detail::take_clock_read();
  return timed ? kIdleWaitMs : kInputWaitMs;
}

void wait_for_key() {
  while (!platform::input::detail::key_waiting()) dos::kbhit();
}

}  // namespace

namespace platform::input::detail {
void reset_console() {
  read_since_poll = false;
  dirty_at_poll = false;
  take_clock_read();
  presented_once = false;
  last_present_ms = 0;
  last_cursor = {};
}
}  // namespace platform::input::detail

namespace dos {

void show_frame() { present(false); }

int kbhit() {
  using namespace platform;
  act_on_end_request();
  Backend& b = backend();
  bool drawn = frame_dirty() && !dirty_at_poll;
  // What the program drew since the last test goes out before the backend
  // is asked for input, which may take a while (the first pump after the
  // window opens handles its mapping and keyboard set-up).
  present(true);
  b.pump();
  bool took = input::step();
  int wait_ms = idle_wait_ms();
  if (!took && !input::detail::key_waiting() && !drawn && !read_since_poll && !busy_poll) {
    present(false);
    b.wait_event(wait_ms);
    b.pump();
    input::step();
  }
  present(true);
  read_since_poll = false;
  dirty_at_poll = frame_dirty();
  return input::detail::key_waiting() ? 1 : 0;
}

int getch() {
  wait_for_key();
  read_since_poll = true;
  return platform::input::detail::take_byte();
}

int spelling_follows() { return platform::input::detail::spelling_waiting() ? 1 : 0; }

int bioskey(int cmd) {
  using namespace platform::input::detail;
  switch (cmd) {
    case 0x00:
    case 0x10:
      wait_for_key();
      read_since_poll = true;
      return take_word();
    case 0x01:
    case 0x11:
      return key_waiting() ? peek_word() : 0;
    case 0x02:
      return shift_word() & 0xFF;
    case 0x12:
      return shift_word();
    default:
      return 0;
  }
}

int key_shift_word() { return platform::input::detail::read_key_shift(); }

}  // namespace dos
