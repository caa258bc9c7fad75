// Shared ground of the widget screen tests: a fresh surface and input for
// every test, a backend that fails a test whose polling loop has run out of
// input instead of letting it spin, and small pixel helpers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/dos/testing.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "platform/input.h"

namespace gobjtest {

using Frame = std::vector<uint8_t>;
using Pixels = std::set<std::pair<int, int>>;
using platform::InputEvent;

struct InputRanOut : std::runtime_error {
  InputRanOut() : std::runtime_error("a polling loop ran out of input") {}
};

// Delegates to the headless default; every keyboard test pumps it once.
class TestBackend final : public platform::Backend {
 public:
  std::function<void()> on_pump;  // called at each pump that still has input to step
  int idle_limit = 200;

  bool open(const char**) override { return true; }
  void close() override {}
  void pump() override {
    if (platform::input::pending() > 0) {
      idle = 0;
      if (on_pump) on_pump();
    } else if (++idle > idle_limit) {
      throw InputRanOut{};
    }
  }
  void present() override {}
  void wait_event(int ms) override { platform::headless::default_backend().wait_event(ms); }
  uint64_t now_ms() override { return platform::headless::default_backend().now_ms(); }
  [[noreturn]] void exit(int code) override { throw platform::ExitRequest{code}; }

 private:
  int idle = 0;
};

struct Px {
  int x, y, col;
};

inline Frame Snapshot() { return Frame(platform::framebuffer(), platform::framebuffer() + SCREEN_W * SCREEN_H); }

inline void Fill(int col) {
  setfillstyle(SOLID_FILL, col);
  bar(0, 0, SCREEN_W - 1, SCREEN_H - 1);
}

inline Pixels PixelsOf(int col, const Frame& f = Snapshot()) {
  Pixels s;
  for (int y = 0; y < SCREEN_H; ++y)
    for (int x = 0; x < SCREEN_W; ++x)
      if (f[y * SCREEN_W + x] == col) s.insert({x, y});
  return s;
}

inline Pixels Shifted(const Pixels& s, int dx, int dy) {
  Pixels r;
  for (auto [x, y] : s) r.insert({x + dx, y + dy});
  return r;
}

// Pixels that differ between two frames.
inline Pixels Changed(const Frame& a, const Frame& b) {
  Pixels s;
  for (int i = 0; i < SCREEN_W * SCREEN_H; ++i)
    if (a[i] != b[i]) s.insert({i % SCREEN_W, i / SCREEN_W});
  return s;
}

// Frames compared with a short report: how many pixels differ, and where.
inline ::testing::AssertionResult SameFrame(const Frame& a, const Frame& b) {
  const Pixels d = Changed(a, b);
  if (d.empty()) return ::testing::AssertionSuccess();
  int x1 = SCREEN_W, y1 = SCREEN_H, x2 = -1, y2 = -1;
  for (auto [x, y] : d) x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
  return ::testing::AssertionFailure() << d.size() << " pixels differ within (" << x1 << "," << y1 << ")-(" << x2
                                       << "," << y2 << ")";
}

inline bool AllIn(const Pixels& s, int x1, int y1, int x2, int y2) {
  for (auto [x, y] : s)
    if (x < x1 || x > x2 || y < y1 || y > y2) return false;
  return true;
}

inline bool AnyIn(const Pixels& s, int x1, int y1, int x2, int y2) {
  for (auto [x, y] : s)
    if (x >= x1 && x <= x2 && y >= y1 && y <= y2) return true;
  return false;
}

// Input.
inline InputEvent K(int ch) { return InputEvent::key(ch); }
inline InputEvent X(int scan) { return InputEvent::extended(scan); }
inline InputEvent M(int x, int y, unsigned buttons) { return InputEvent::mouse(x, y, buttons); }
inline InputEvent Mods(uint16_t w) { return InputEvent::modifiers(w); }
inline const InputEvent ALT_DOWN = InputEvent::modifiers(platform::SHW_ALT | platform::SHW_LALT);
inline const InputEvent ALT_UP = InputEvent::modifiers(0);
enum Scan { S_UP = 72, S_DOWN = 80, S_LEFT = 75, S_RIGHT = 77, S_HOME = 71, S_END = 79, S_INS = 82, S_DEL = 83 };

// Posts a sequence to be stepped through one poll at a time. Key reads drop
// the keys typed ahead of them, so every key is followed by a modifier event
// that changes nothing: the next key then waits for the next poll.
inline void Post(const std::vector<InputEvent>& evs) {
  uint16_t shift = 0;
  for (const auto& e : evs) {
    platform::input::post(e);
    if (e.kind == InputEvent::Kind::Modifiers) shift = e.shift_word;
    if (e.kind == InputEvent::Kind::Key) platform::input::post(InputEvent::modifiers(shift));
  }
}

class Screen : public ::testing::Test {
 protected:
  TestBackend backend;
  void SetUp() override {
    platform::input::reset();
    platform::reset_surface();
    platform::set_backend(&backend);
  }
  void TearDown() override {
    dos::testing::reset();
    platform::set_backend(nullptr);
    platform::input::reset();
  }
};

}  // namespace gobjtest
