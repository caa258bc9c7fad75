// Shared ground of the widget screen tests: a fresh surface and input for
// every test, and a backend that fails a test whose polling loop has run
// out of input instead of letting it spin.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/backend.h"
#include "platform/dos/testing.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "tests/support/pixels.h"
#include "tests/support/platform.h"

namespace gobjtest {

using namespace support;
using platform::InputEvent;

struct InputRanOut : std::runtime_error {
  InputRanOut() : std::runtime_error("a polling loop ran out of input") {}
};

// Delegates to the headless default; every keyboard test pumps it once.
class TestBackend final : public platform::Backend {
 public:
  std::function<void()> on_pump;  // called at each pump that still has input to step
  int idle_limit = 200;

  Status open() override { return {}; }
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
  void SetUp() override { ResetPlatform(&backend); }
  void TearDown() override {
    dos::testing::reset();
    platform::set_backend(nullptr);
    platform::input::reset();
  }
};

}  // namespace gobjtest
