// Ground of the Setup window tests: a fresh folder as the working directory,
// the default configuration, a background where the main screen would be,
// and the window run on a headless script that ends it, so a loop that
// misses its way out fails on the script's end instead of waiting.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "rota/app/month_table.h"
#include "rota/app/screen.h"
#include "rota/app/setup_dialog.h"
#include "rota/core/state.h"
#include "tests/support/folder.h"
#include "tests/support/pixels.h"
#include "tests/support/platform.h"

namespace setuptest {

namespace fs = std::filesystem;
using support::At;
using support::Fill;
using support::Frame;
using support::ReadSnap;
using support::SameFrame;
using support::Snapshot;

// Script lines, one a poll at least: keys by name, "text c" for one
// character, "click X Y", "move X Y", "press", "release", "wait MS",
// "snap FILE".
using Script = std::vector<std::string>;

inline Script operator+(Script a, const Script& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class Setup : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.emplace();
    support::ResetPlatform();
    Fill(CYAN);  // the main window's face
    ResetState();
    MesCor = 1;
    AnnCor = 2024;
    ini = 0;
    pe = 0;
  }
  void TearDown() override {
    platform::headless::reset();
    platform::input::reset();
    folder_.reset();
  }

  // The main window as the program shows it under the Setup window.
  static void MainScreen() {
    setfillstyle(SOLID_FILL, 3);
    bar(0, 30, SCREEN_W - 1, SCREEN_H - 1);
    DisFin();
  }

  // Runs ChangeOptions(code) on the script; false when the window was still
  // open when the script ran out.
  bool Run(int code, const Script& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    const Status loaded = platform::headless::load_script_text(text);
    EXPECT_TRUE(loaded) << loaded.why();
    try {
      ChangeOptions(code);
    } catch (const platform::ExitRequest&) {
      return false;
    }
    EXPECT_EQ(platform::headless::script_lines_left(), 0) << "the window closed before the script's end";
    return true;
  }

  static std::string Read(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::optional<support::ScratchFolder> folder_;
};

// Where the parts of the two pages are.
inline std::string ClickAt(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y); }
inline const std::string OK = ClickAt(445, 267);
inline const std::string ANNULLA = ClickAt(445, 299);
inline const std::string SWITCH = ClickAt(445, 180);
inline const std::string SALVA = ClickAt(445, 212);
inline const std::string NT_DOWN = ClickAt(168, 175);
inline const std::string NT_UP = ClickAt(228, 175);
// Field i of the shift page: the letter and the description.
inline std::string LetterField(int i) { return ClickAt(185, 192 + 28 * i); }
inline std::string DescField(int i) { return ClickAt(290, 192 + 28 * i); }

}  // namespace setuptest
