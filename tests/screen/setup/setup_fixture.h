// Ground of the Setup window tests: a fresh folder as the working directory,
// the default configuration, a background where the main screen would be,
// and the window run on a headless script that ends it, so a loop that
// misses its way out fails on the script's end instead of waiting.
#pragma once

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "rota/app/month_table.h"
#include "rota/app/screen.h"
#include "rota/app/setup_dialog.h"
#include "rota/core/config_file.h"
#include "rota/core/state.h"

namespace setuptest {

namespace fs = std::filesystem;

using Rgb = std::vector<uint32_t>;

inline Rgb ReadPng(const fs::path& p) {
  png_image im{};
  im.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&im, p.string().c_str())) return {};
  im.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(im));
  if (im.width != SCREEN_W || im.height != SCREEN_H ||
      !png_image_finish_read(&im, nullptr, bytes.data(), 0, nullptr)) {
    png_image_free(&im);
    return {};
  }
  Rgb rgb(SCREEN_W * SCREEN_H);
  for (size_t i = 0; i < rgb.size(); ++i)
    rgb[i] = uint32_t{bytes[3 * i]} << 16 | uint32_t{bytes[3 * i + 1]} << 8 | bytes[3 * i + 2];
  return rgb;
}

inline Rgb Frame() {
  Rgb rgb(SCREEN_W * SCREEN_H);
  platform::framebuffer_rgb(rgb.data());
  return rgb;
}

// Two frames alike in (x1, y1)-(x2, y2), with where they differ.
inline ::testing::AssertionResult SameArea(const Rgb& a, const Rgb& b, int x1 = 0, int y1 = 0,
                                           int x2 = SCREEN_W - 1, int y2 = SCREEN_H - 1) {
  if (a.size() != b.size() || a.empty()) return ::testing::AssertionFailure() << "a frame is missing";
  int n = 0, fx = 0, fy = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (a[y * SCREEN_W + x] != b[y * SCREEN_W + x] && n++ == 0) fx = x, fy = y;
  if (n == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << n << " pixels differ, the first at (" << fx << "," << fy << ")";
}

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
    old_cwd_ = fs::current_path();
    std::string tmpl = (fs::temp_directory_path() / "orsel-setup-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    fs::current_path(dir_);
    platform::set_backend(nullptr);
    platform::headless::reset();
    platform::input::reset();
    platform::reset_surface();
    setfillstyle(SOLID_FILL, 3);  // the main window's face
    bar(0, 0, SCREEN_W - 1, SCREEN_H - 1);
    Defaults();
    MesCor = 1;
    AnnCor = 2024;
    ini = 0;
    pe = 0;
  }
  void TearDown() override {
    platform::headless::reset();
    platform::input::reset();
    fs::current_path(old_cwd_);
    fs::remove_all(dir_);
  }

  // The configuration without a file: the defaults.
  static void Defaults() {
    fs::remove("Orsel.Cfg");
    LoadOptions();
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
    std::string text, error;
    for (const auto& l : lines) text += l + "\n";
    EXPECT_TRUE(platform::headless::load_script_text(text, &error)) << error;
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

  fs::path dir_, old_cwd_;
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
