/*
 * Feeds modal loops from a queue of actions and hands the rest of a backend's work to the headless
 * one. The chained calls append actions; wait_event takes them off, at most one batch of events
 * per idle wait, and throws ExitRequest once the program has idled too long on an empty queue.
 */
#include "tests/support/script.h"

#include <cstdlib>
#include <fstream>

#include "RUNLIB/errors.h"
#include "RUNLIB/lang.h"
#include "platform/dos.h"
#include "platform/dos/testing.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "tests/support/platform.h"

namespace support {
namespace {

platform::Backend& Base() { return platform::headless::default_backend(); }

// Idle waits after the script is spent, and pumps in all: far beyond any
// test, short of a hang.
constexpr long kMaxIdle = 2000;
constexpr long kMaxPumps = 20'000'000;

}  // namespace

Script& Script::Post(std::vector<platform::InputEvent> events) {
  actions_.push_back({std::move(events), nullptr, 0});
  return *this;
}

Script& Script::Key(int code) {
  return Post({code < 0 ? platform::InputEvent::extended(-code) : platform::InputEvent::key(code & 0xFF)});
}

Script& Script::Type(const char* text) {
  // Without the cast a character above 0x7F could be negative, and Key would take it for a scan
  // code.
  for (const char* p = text; *p; ++p) Key(static_cast<unsigned char>(*p));
  return *this;
}

Script& Script::Press(int x, int y) { return Post({platform::InputEvent::mouse(x, y, 1)}); }

Script& Script::Release(int x, int y) { return Post({platform::InputEvent::mouse(x, y, 0)}); }

Script& Script::Click(int x, int y) {
  return Post({platform::InputEvent::mouse(x, y, 1), platform::InputEvent::mouse(x, y, 0)});
}

Script& Script::Wait(uint64_t ms) {
  actions_.push_back({{}, nullptr, ms});
  return *this;
}

Script& Script::Capture(Frame* into) {
  return Do([into] { *into = Snapshot(); });
}

Script& Script::Do(std::function<void()> f) {
  actions_.push_back({{}, std::move(f), 0});
  return *this;
}

Status Script::open() { return Base().open(); }
void Script::close() { Base().close(); }

void Script::pump() {
  // Stops a loop that pumps without ever idling, which the count in wait_event cannot see.
  if (++pumps_ > kMaxPumps) throw platform::ExitRequest{kInputRanOut};
  Base().pump();
}

void Script::present() { Base().present(); }

void Script::wait_event(int ms) {
  Base().wait_event(ms);
  // While a Wait lasts nothing is taken and no idle wait is counted.
  if (now_ms() < wait_until_) return;
  while (!actions_.empty()) {
    Action a = std::move(actions_.front());
    // Off the queue before it runs, so a function that appends or clears actions does not disturb
    // its own.
    actions_.pop_front();
    idle_ = 0;
    if (a.run) {
      // The loop goes on after a function, so a Capture and the key behind it share one idle wait,
      // the capture first.
      a.run();
    } else if (a.wait_ms) {
      wait_until_ = now_ms() + a.wait_ms;
      return;
    } else {
      for (const auto& e : a.events) platform::input::post(e);
      return;
    }
  }
  if (++idle_ > kMaxIdle) throw platform::ExitRequest{kInputRanOut};
}

uint64_t Script::now_ms() { return Base().now_ms(); }
void Script::warp_mouse(int x, int y) { Base().warp_mouse(x, y); }
void Script::exit(int code) {
  Base().exit(code);
  std::abort();
}

void ScreenTest::SetUp() {
  ResetPlatform(&script);
  Putbkerr();
  dos::harderr(nullptr);
  LAN = 1;
  folder_.emplace();
  dir = folder_->path();
}

void ScreenTest::TearDown() {
  dos::testing::reset();
  dos::harderr(nullptr);
  LAN = 1;
  folder_.reset();
  // The script is a member of the fixture, so the platform must not keep pointing at it after the
  // test.
  platform::set_backend(nullptr);
}

void ScreenTest::WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(dir / name, std::ios::binary) << bytes;
}

void RunScripted(Script& script, int col, const std::function<void()>& f) {
  ResetPlatform(&script);
  Fill(col);
  try {
    f();
  } catch (const platform::ExitRequest& e) {
    if (e.code != kInputRanOut) throw;
    ADD_FAILURE() << "the input script ran out while the program still waited";
  }
  platform::set_backend(nullptr);
}

}  // namespace support
