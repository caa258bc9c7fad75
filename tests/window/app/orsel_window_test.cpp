// The real program in a real window, under an Xvfb of its own, driven by
// xdotool: develop the month with the keyboard, save it, exit with Esc and
// "Si"; a click on a worker's name at a fractional scale; ended from outside
// by a signal and by the display going away with the month unsaved. Each
// key is sent once the one before has shown on screen, so none is lost as
// type-ahead however slow the machine. Skipped where Xvfb or xdotool is
// missing.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../session/session.h"
#include "tests/support/folder.h"

namespace {

namespace fs = std::filesystem;
using window_test::Box;
using window_test::Image;
using window_test::Program;
using window_test::wait_until;

// This month's file, as the program names it.
std::string MonthFileName() {
  static const char* const prefix[12] = {"Gen", "Feb", "Mar", "Apr", "Mag", "Giu",
                                         "Lug", "Ago", "Set", "Ott", "Nov", "Dic"};
  std::time_t now = std::time(nullptr);
  std::tm t{};
  ::localtime_r(&now, &t);
  return prefix[t.tm_mon] + std::to_string(t.tm_year + 1900) + ".ORS";
}

// The third line of a month file: the first worker's row.
std::string FirstRow(const fs::path& file) {
  std::ifstream in(file);
  std::string month, figures, row;
  std::getline(in, month);
  std::getline(in, figures);
  std::getline(in, row);
  return row;
}

class OrselWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!window_test::on_path("Xvfb") || !window_test::on_path("xdotool")) GTEST_SKIP() << "Xvfb or xdotool missing";
  }

  void TearDown() override {
    if (HasFailure() && program_) std::printf("The program's standard error:\n%s\n", program_->errors().c_str());
    program_.reset();
    display_.stop();
  }

  // The program in dir_ on a 1024x768 desktop (its window 954x716, a
  // fractional scale), once it shows its main screen. A sanitized build
  // would end with a leak report on what the display libraries keep to the
  // end; the program's own code is leak-checked by the journeys.
  void StartProgram() {
    ASSERT_TRUE(display_.start(1024, 768)) << "Xvfb did not start";
    program_ = std::make_unique<Program>();
    ASSERT_TRUE(program_->start({ORSEL_PROGRAM},
                                display_.env({"SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
                                              "SDL_MOUSE_FOCUS_CLICKTHROUGH=1"}),
                                dir_.string()));
    window_ = display_.find_window("Calvendori");
    ASSERT_NE(window_, 0u) << "no window titled Calvendori";
    box_ = display_.geometry(window_);
    ASSERT_TRUE(wait_until([&] { return display_.grab().lit(box_) == box_; })) << "the main screen never showed";
  }

  // Sends one key (or xdotool's name for a chord) and waits until the
  // window shows its effect.
  void Press(const std::string& key) {
    const Image before = display_.grab();
    ASSERT_TRUE(display_.xdotool({"key", key})) << display_.xdotool_said();
    ASSERT_TRUE(wait_until([&] { return !display_.grab().same_in(before, box_); })) << key << " changed nothing";
  }

  void Develop() {
    // Alt opens "File"; two Rights reach "Azioni", two Downs "Sviluppa norm.".
    for (const char* key : {"alt", "Right", "Right", "Down", "Down", "Return"}) {
      Press(key);
      if (HasFatalFailure()) return;
    }
  }

  // The colour of screen pixel (x, y) as the window shows it: at the middle
  // of the two-pixel block (x, y)-(x + 1, y), whole in the window at this
  // scale.
  uint32_t ScreenPair(int x, int y) {
    return display_.grab().at(box_.x + (x + 1) * box_.w / 640, box_.y + (2 * y + 1) * box_.h / 960);
  }

  support::ScratchFolder folder_{false};  // the program's working folder
  const fs::path& dir_ = folder_.path();
  window_test::Display display_;
  std::unique_ptr<Program> program_;
  unsigned long window_ = 0;
  Box box_;
};

TEST_F(OrselWindow, DevelopSaveAndExitWithTheKeyboard) {
  StartProgram();
  if (HasFatalFailure()) return;
  Develop();
  // "File" "Salva", the message, Esc and "Si".
  for (const char* key : {"alt", "Down", "Return", "Return", "Escape"}) {
    Press(key);
    if (HasFatalFailure()) return;
  }
  ASSERT_TRUE(display_.xdotool({"key", "s"})) << display_.xdotool_said();
  EXPECT_EQ(program_->wait_exit(), 0);
  const fs::path file = dir_ / MonthFileName();
  ASSERT_TRUE(fs::exists(file)) << file;
  const std::string row = FirstRow(file);
  EXPECT_EQ(row.substr(0, 12), "Lavoratore 1");
  EXPECT_NE(row.find_first_of("ABCD", 17), std::string::npos) << "the month was not developed: " << row;
}

// At 1.49 window pixels a screen pixel, a click on the third name selects
// that worker: the highlight ring (blue) leaves the first name (cyan again)
// for the third.
TEST_F(OrselWindow, AClickOnAWorkerNameAtAFractionalScaleSelectsThatWorker) {
  StartProgram();
  if (HasFatalFailure()) return;
  ASSERT_EQ(box_.w, 954);
  constexpr uint32_t kBlue = 0x0000AA, kCyan = 0x00AAAA;
  // The ring's left side is screen columns 11 and 12; the first name is
  // rows 95-114, the third 139-158.
  ASSERT_EQ(ScreenPair(11, 104), kBlue);
  ASSERT_NE(ScreenPair(11, 148), kBlue);
  // The middle of screen pixel (63, 148), on the third name.
  ASSERT_TRUE(display_.xdotool({"mousemove", "--window", std::to_string(window_), std::to_string(127 * 954 / 1280),
                                std::to_string(297 * 716 / 960), "click", "1"})) << display_.xdotool_said();
  EXPECT_TRUE(wait_until([&] { return ScreenPair(11, 148) == kBlue; })) << "the third worker was not selected";
  EXPECT_EQ(ScreenPair(11, 104), kCyan);
}

// On the Italian layout AltGr is no Alt: tapped on the main screen it opens
// no menu (the Down after it moves the highlight to the second worker), and
// in the line editor AltGr+E types the euro sign, spelt EUR, and AltGr
// with o-grave the @, as the saved configuration shows.
TEST_F(OrselWindow, OnTheItalianLayoutAltGrTypesInTheLineEditorAndOpensNoMenu) {
  StartProgram();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(display_.run({"setxkbmap", "it"}));
  ASSERT_TRUE(display_.xdotool({"key", "ISO_Level3_Shift"}));
  Press("Down");
  if (HasFatalFailure()) return;
  EXPECT_EQ(ScreenPair(11, 126), 0x0000AAu) << "the Down went to a menu";
  // Enter edits the second name; "Setup" "Salva config." writes it.
  for (const char* key : {"Return", "ISO_Level3_Shift+e", "ISO_Level3_Shift+ograve", "Return", "alt", "Right",
                          "Down", "Down", "Down", "Return"}) {
    Press(key);
    if (HasFatalFailure()) return;
  }
  const fs::path config = dir_ / "Orsel.Cfg";
  std::string text;
  EXPECT_TRUE(wait_until([&] {
    std::ifstream in(config);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return text.find("Lavoratore 2EUR@") != std::string::npos;
  })) << text;
}

// Ended from outside (SIGTERM, as at logout) with a developed month not
// saved: the program ends as the signal ends it and keeps the month in its
// .REC, beside the month file it did not write. The display going away (the
// session ends under the program) takes the same way, as SIGHUP.
TEST_F(OrselWindow, EndedFromOutsideWithAnUnsavedMonthKeepsItInItsRecovery) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    StartProgram();
    if (HasFatalFailure()) return;
    Develop();
    if (HasFatalFailure()) return;
    if (signal == SIGTERM) {
      program_->kill_now(SIGTERM);
    } else {
      display_.stop();
    }
    EXPECT_EQ(program_->wait_exit(), 128 + signal) << "signal " << signal;
    std::string rec = MonthFileName();
    rec.replace(rec.size() - 3, 3, "REC");
    EXPECT_FALSE(fs::exists(dir_ / MonthFileName()));
    const std::string row = FirstRow(dir_ / rec);
    ASSERT_GE(row.size(), 18u) << rec << " is missing or short, signal " << signal;
    EXPECT_NE(row.find_first_of("ABCD", 17), std::string::npos) << "the developed month was not kept: " << row;
    fs::remove(dir_ / rec);
    display_.stop();
  }
}

// Ended from outside while "File salvato" is shown: the month was written
// whole, so it is saved, and no .REC is left to offer it back.
TEST_F(OrselWindow, EndedWhileTheSaveIsConfirmedLeavesNoRecovery) {
  StartProgram();
  if (HasFatalFailure()) return;
  Develop();
  // "File" "Salva": the month has no file yet, so the message comes at once.
  for (const char* key : {"alt", "Down", "Return"}) {
    Press(key);
    if (HasFatalFailure()) return;
  }
  ASSERT_TRUE(wait_until([&] { return fs::exists(dir_ / MonthFileName()); }));
  program_->kill_now(SIGTERM);
  EXPECT_EQ(program_->wait_exit(), 128 + SIGTERM);
  std::string rec = MonthFileName();
  rec.replace(rec.size() - 3, 3, "REC");
  EXPECT_FALSE(fs::exists(dir_ / rec));
  EXPECT_NE(FirstRow(dir_ / MonthFileName()).find_first_of("ABCD", 17), std::string::npos);
}

}  // namespace
