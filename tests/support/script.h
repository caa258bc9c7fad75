// A paced input script for modal loops, and the fixture of the tests that
// run them.
//
// The script runs from the backend's idle wait: an action is taken only when
// the program has read everything posted before and drawn what followed
// from it, so each key arrives alone and every capture sees a settled
// screen. Once the script is spent, a program that keeps waiting ends the
// test with platform::ExitRequest{kInputRanOut} instead of hanging.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/input.h"
#include "tests/support/folder.h"
#include "tests/support/pixels.h"

namespace support {

constexpr int kInputRanOut = -99;

class Script : public platform::Backend {
 public:
  // Events posted together, taken one input step each.
  Script& Post(std::vector<platform::InputEvent> events);
  Script& Key(int code);              // a key by its code: a character, or minus a scan code
  Script& Type(const char* text);     // one key per character
  Script& Press(int x, int y);        // left button down at (x, y)
  Script& Release(int x, int y);
  Script& Click(int x, int y);        // down and up together
  Script& Wait(uint64_t ms);          // the program runs idle this long
  Script& Capture(Frame* into);       // the screen as it is then
  Script& Do(std::function<void()> f);

  bool Spent() const { return actions_.empty(); }
  void Clear() { actions_.clear(); }

  Status open() override;
  void close() override;
  void pump() override;
  void present() override;
  void wait_event(int ms) override;
  uint64_t now_ms() override;
  void warp_mouse(int x, int y) override;
  [[noreturn]] void exit(int code) override;

 private:
  struct Action {
    std::vector<platform::InputEvent> events;
    std::function<void()> run;
    uint64_t wait_ms = 0;
  };
  std::deque<Action> actions_;
  uint64_t wait_until_ = 0;
  long idle_ = 0;
  long pumps_ = 0;
};

// Every screen test: a fresh surface, input and heap, the script installed
// as the backend, and a scratch folder as the working directory.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs a modal call; a script that runs out fails the test instead of
  // leaving it hanging.
  template <class F>
  void Run(F f) {
    try {
      f();
    } catch (const platform::ExitRequest& e) {
      if (e.code != kInputRanOut) throw;
      ADD_FAILURE() << "the input script ran out while the program still waited";
    }
  }

  // Runs a call that should end the program: the code it ended with, or -1
  // when it returned.
  template <class F>
  int ExitCode(F f) {
    int code = -1;
    Run([&] {
      try {
        f();
      } catch (const platform::ExitRequest& e) {
        if (e.code == kInputRanOut) throw;
        code = e.code;
      }
    });
    return code;
  }

  void WriteFile(const std::string& name, const std::string& bytes);

  Script script;
  std::filesystem::path dir;

 private:
  std::optional<ScratchFolder> folder_;
};

// Runs f outside the fixture: script as the backend, a fresh surface filled
// with colour col, fresh input; a script that runs out fails the test.
void RunScripted(Script& script, int col, const std::function<void()>& f);

}  // namespace support
