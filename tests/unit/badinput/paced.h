// Paced input for the modal loops: each action is taken when the program
// waits with nothing left to read, so every key arrives alone and every
// capture sees a settled screen. A program still waiting after the last
// action is stopped with a test failure instead of hanging.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "platform/input.h"

namespace paced {

using Frame = std::vector<uint8_t>;

inline Frame Snap() { return Frame(platform::framebuffer(), platform::framebuffer() + SCREEN_W * SCREEN_H); }

class Script final : public platform::Backend {
 public:
  Script& Key(int code) {
    actions_.push_back([code] {
      platform::input::post(code < 0 ? platform::InputEvent::extended(-code)
                                     : platform::InputEvent::key(code & 0xFF));
    });
    return *this;
  }
  Script& Capture(Frame* into) {
    actions_.push_back([into] { *into = Snap(); });
    return *this;
  }
  bool Spent() const { return actions_.empty(); }

  // Runs f on a green screen with this script as the input.
  template <class F>
  void Run(F f) {
    platform::set_backend(this);
    platform::reset_surface();
    platform::input::reset();
    setfillstyle(SOLID_FILL, 2);
    bar(0, 0, SCREEN_W - 1, SCREEN_H - 1);
    try {
      f();
    } catch (const platform::ExitRequest& e) {
      if (e.code != kRanOut) throw;
      ADD_FAILURE() << "the program still waited for input after the script";
    }
    platform::set_backend(nullptr);
  }

  bool open(const char** error) override { return Base().open(error); }
  void close() override { Base().close(); }
  void pump() override { Base().pump(); }
  void present() override { Base().present(); }
  uint64_t now_ms() override { return Base().now_ms(); }
  [[noreturn]] void exit(int code) override { throw platform::ExitRequest{code}; }
  void wait_event(int ms) override {
    Base().wait_event(ms);
    // Captures are taken at once; a key ends the wait.
    while (!actions_.empty()) {
      auto a = std::move(actions_.front());
      actions_.pop_front();
      idle_ = 0;
      a();
      if (platform::input::pending() > 0) return;
    }
    if (++idle_ > 500) throw platform::ExitRequest{kRanOut};
  }

 private:
  static constexpr int kRanOut = -99;
  static platform::Backend& Base() { return platform::headless::default_backend(); }
  std::deque<std::function<void()>> actions_;
  int idle_ = 0;
};

}  // namespace paced
