// Journeys whose faults come on cue: the script is played in parts, and
// each part's action (a failure armed or lifted) runs once its lines are
// carried out, before the program takes in what they delivered.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/script.h"
#include "tests/journeys/app/journey.h"

namespace apptest {

// Stands between the program and the headless backend, passing everything
// on; a test's backend changes what it needs.
class OverHeadless : public platform::Backend {
 public:
  Status open() override { return Base().open(); }
  void close() override { Base().close(); }
  void pump() override { Base().pump(); }
  void present() override { Base().present(); }
  void wait_event(int ms) override { Base().wait_event(ms); }
  uint64_t now_ms() override { return Base().now_ms(); }
  void warp_mouse(int x, int y) override { Base().warp_mouse(x, y); }
  [[noreturn]] void exit(int code) override {
    Base().exit(code);
    std::abort();
  }

 protected:
  static platform::Backend& Base() { return platform::headless::default_backend(); }
};

// Once the script is down to a cue's count of lines, runs its action.
class Cues final : public OverHeadless {
 public:
  std::vector<std::pair<int, std::function<void()>>> cues;  // lines left, action
  std::function<void()> at_open;  // runs when the program opens its screen

  Status open() override {
    if (at_open) at_open();
    return Base().open();
  }
  void wait_event(int ms) override {
    Base().wait_event(ms);
    while (!cues.empty() && platform::headless::script_lines_left() <= cues.front().first) {
      auto act = std::move(cues.front().second);
      cues.erase(cues.begin());
      act();
    }
  }
};

inline int Items(const std::string& script) {
  const Result<std::vector<platform::headless::ScriptItem>> items = platform::headless::parse_script(script);
  EXPECT_TRUE(items) << items.why();
  return items ? static_cast<int>(items->size()) : 0;
}

struct Part {
  std::string script;
  std::function<void()> then;  // run once the part's lines are carried out
};

class CuedJourney : public Journey {
 protected:
  // Plays the parts as one script, each part's action cued after its lines.
  int PlayParts(const std::vector<Part>& parts, date today = Day(2024, 5, 15)) {
    std::string script;
    for (const Part& p : parts) script += p.script;
    int left = Items(script);
    cues_.cues.clear();
    for (const Part& p : parts) {
      left -= Items(p.script);
      if (p.then) cues_.cues.emplace_back(left, p.then);
    }
    const int code = Play(script, today, &cues_);
    cues_.at_open = nullptr;
    platform::set_backend(nullptr);
    dos::testing::reset();
    EXPECT_TRUE(cues_.cues.empty()) << "the script ended before every fault was cued";
    return code;
  }

  static std::function<void()> Arm(dos::testing::Op op, int err, long after) {
    return [=] { dos::testing::fail(op, err, after, 1000000); };
  }
  static std::function<void()> Clear() {
    return [] { dos::testing::reset(); };
  }

  // The action runs when the program opens its screen, after Play has
  // lifted every failure and before the start-up reads its files.
  void AtStart(std::function<void()> act) { cues_.at_open = std::move(act); }

  // A spooler "lp" on PATH, running the shell lines given, until the end of
  // the test.
  void StandInSpooler(const std::string& body) {
    const std::string bin = Path("bin");
    std::filesystem::create_directories(bin);
    std::ofstream(bin + "/lp") << "#!/bin/sh\n" << body;
    std::filesystem::permissions(bin + "/lp", std::filesystem::perms::owner_all);
    const char* old = std::getenv("PATH");
    if (!path_kept_) old_path_ = old ? old : "";
    path_kept_ = true;
    setenv("PATH", (bin + ":" + old_path_).c_str(), 1);
  }

  void TearDown() override {
    if (path_kept_) setenv("PATH", old_path_.c_str(), 1);
    Journey::TearDown();
  }

 private:
  Cues cues_;
  bool path_kept_ = false;
  std::string old_path_;
};

}  // namespace apptest
