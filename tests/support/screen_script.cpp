/*
 * Feeds scripted input to a modal loop through the platform backend, and gives tests a fixture and
 * pixel helpers to check what was drawn. The builder methods queue actions; when the program waits
 * for an event, wait_event lets the headless backend wait first and then takes actions up to one
 * batch of events or one pause. Once the queue is spent, further waits are counted until an
 * ExitRequest ends the loop. ScreenTest installs the script and a scratch folder before a test and
 * undoes both afterwards.
 */
#include "tests/support/screen_script.h"

#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "GOBJ/styles.h"
#include "RUNLIB/errors.h"
#include "RUNLIB/lang.h"
#include "platform/dos.h"
#include "platform/dos/testing.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"

namespace runlib_test {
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

// The sign picks the kind of key: -72 posts extended key 72, while 65 posts the character 65.
Script& Script::Key(int code) {
  return Post({code < 0 ? platform::InputEvent::extended(-code) : platform::InputEvent::key(code & 0xFF)});
}

Script& Script::Type(const char* text) {
  // Without the cast, a byte such as 0x82 would be -126 where char is signed, and Key would post
  // it as an extended key.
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
  return Do([into] { *into = Snap(); });
}

Script& Script::Do(std::function<void()> f) {
  actions_.push_back({{}, std::move(f), 0});
  return *this;
}

bool Script::open(const char** error) { return Base().open(error); }
void Script::close() { Base().close(); }

void Script::pump() {
  if (++pumps_ > kMaxPumps) throw platform::ExitRequest{kInputRanOut};
  Base().pump();
}

void Script::present() { Base().present(); }

void Script::wait_event(int ms) {
  Base().wait_event(ms);
  // During a scripted pause nothing is taken and the wait does not count as idle.
  if (now_ms() < wait_until_) return;
  while (!actions_.empty()) {
    // Taken off the queue before it runs, so the function may itself queue more actions.
    Action a = std::move(actions_.front());
    actions_.pop_front();
    idle_ = 0;
    // A function does not end the loop: captures and the next events are handled in the same wait,
    // so a capture sees the screen before those events.
    if (a.run) {
      a.run();
    } else if (a.wait_ms) {
      wait_until_ = now_ms() + a.wait_ms;
      return;
    } else {
      // One batch per wait, so the program can react before the next. Wait(0) also lands here,
      // posts nothing and uses up one wait.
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
  // Reached only if the base's exit returns, which this method must not do.
  std::abort();
}

void ScreenTest::SetUp() {
  platform::set_backend(&script);
  platform::reset_surface();
  platform::headless::reset();
  platform::input::reset();
  dos::testing::reset();
  Putbkerr();
  dos::harderr(nullptr);
  LAN = 1;
  // Saved before entering the scratch folder, so TearDown can leave that folder before deleting
  // it.
  old_dir_ = std::filesystem::current_path();
  std::string tmpl = (std::filesystem::temp_directory_path() / "runlib-XXXXXX").string();
  dir = mkdtemp(tmpl.data());
  std::filesystem::current_path(dir);
}

void ScreenTest::TearDown() {
  dos::testing::reset();
  dos::harderr(nullptr);
  LAN = 1;
  std::filesystem::current_path(old_dir_);
  std::filesystem::remove_all(dir);
  platform::set_backend(nullptr);
}

void ScreenTest::WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(dir / name, std::ios::binary) << bytes;
}

Frame Snap() {
  const uint8_t* fb = platform::framebuffer();
  return Frame(fb, fb + SCREEN_W * SCREEN_H);
}

// Pixels are gathered row by row, so two results compare equal only when the order matches as
// well.
Ink InkOf(const Frame& frame, int colour, int x1, int y1, int x2, int y2) {
  Ink ink;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (frame[y * SCREEN_W + x] == colour) ink.emplace_back(x, y);
  return ink;
}

Ink InkDrawn(const std::function<void()>& draw, int colour, int x1, int y1, int x2, int y2) {
  Frame keep = Snap();
  cleardevice();
  draw();
  Ink ink = InkOf(Snap(), colour, x1, y1, x2, y2);
  for (int y = 0; y < SCREEN_H; ++y)
    for (int x = 0; x < SCREEN_W; ++x) putpixel(x, y, keep[y * SCREEN_W + x]);
  return ink;
}

namespace {

constexpr int kLineY[2] = {210, 235};

}  // namespace

// DialogLineOf must search the same box, or the same text could give different ink.
Ink DialogLine(const Frame& frame, int line) {
  int y = kLineY[line];
  return InkOf(frame, 14, 221, y - 12, 419, y + 12);
}

Ink DialogLineOf(const char* text, int line) {
  int y = kLineY[line];
  return InkDrawn([&] { DText2(320, y, text, 0, 0, 1, 1, 1, 1, 14, 0); }, 14, 221, y - 12, 419, y + 12);
}

}  // namespace runlib_test
