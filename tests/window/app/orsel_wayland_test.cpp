// The real program on Wayland: under weston's headless backend, through
// SDL's Wayland driver, typed into by the test seat. It develops the month
// with the keyboard, saves it and ends with 0; with the month unsaved, a
// compositor that goes away leaves it in its .REC, as a closed X display
// does. Each key is sent once the one before has shown on the output.
// Skipped where weston or the test seat is missing.
#include <gtest/gtest.h>
#include <signal.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "../session/wayland_fixture.h"
#include "tests/support/folder.h"

namespace {

namespace fs = std::filesystem;
using window_test::wait_until;

// Linux key codes (linux/input-event-codes.h).
constexpr int kEsc = 1, kEnter = 28, kS = 31, kLeftAlt = 56, kRight = 106, kDown = 108;

// This month's file, as the program names it, and its first worker's row.
std::string MonthFile(const char* extension) {
  static const char* const prefix[12] = {"Gen", "Feb", "Mar", "Apr", "Mag", "Giu",
                                         "Lug", "Ago", "Set", "Ott", "Nov", "Dic"};
  std::time_t now = std::time(nullptr);
  std::tm t{};
  ::localtime_r(&now, &t);
  return prefix[t.tm_mon] + std::to_string(t.tm_year + 1900) + "." + extension;
}
std::string FirstRow(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  for (int i = 0; i < 3; ++i) std::getline(in, line);
  return line;
}

class OrselWayland : public window_test::WaylandTest {
 protected:
  // The program in dir_ on a 1024x768 output, once its main screen shows.
  void StartProgram() {
    start_on_wayland({ORSEL_PROGRAM}, {"SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"}, 1024, 768,
                     dir_.string());
    if (HasFatalFailure()) return;
    EXPECT_EQ(box_.w, 954);  // as on X: the largest 4:3 with room for a frame
    EXPECT_EQ(box_.h, 716);
    ASSERT_TRUE(wait_until([&] { return !compositor_.pixels(box_).empty(); })) << "the main screen never showed";
  }

  // One key; returns once the window shows its effect.
  void Press(int code) {
    const std::string before = compositor_.pixels(box_);
    ASSERT_EQ(compositor_.command("key " + std::to_string(code)), "done");
    ASSERT_TRUE(wait_until([&] { return compositor_.pixels(box_) != before; })) << "key " << code << " changed nothing";
  }

  void Develop() {
    // Alt opens "File"; two Rights reach "Azioni", two Downs "Sviluppa norm.".
    for (int code : {kLeftAlt, kRight, kRight, kDown, kDown, kEnter}) {
      Press(code);
      if (HasFatalFailure()) return;
    }
  }

  support::ScratchFolder folder_{false};  // the program's working folder
  const fs::path& dir_ = folder_.path();
};

TEST_F(OrselWayland, DevelopSaveAndExitWithTheKeyboard) {
  StartProgram();
  if (HasFatalFailure()) return;
  Develop();
  // "File" "Salva", the message, Esc and "Si".
  for (int code : {kLeftAlt, kDown, kEnter, kEnter, kEsc}) {
    Press(code);
    if (HasFatalFailure()) return;
  }
  ASSERT_EQ(compositor_.command("key " + std::to_string(kS)), "done");
  EXPECT_EQ(program_->wait_exit(), 0);
  const std::string row = FirstRow(dir_ / MonthFile("ORS"));
  EXPECT_EQ(row.substr(0, 12), "Lavoratore 1");
  EXPECT_NE(row.find_first_of("ABCD", 17), std::string::npos) << "the month was not developed: " << row;
}

TEST_F(OrselWayland, ACompositorThatGoesAwayLeavesTheUnsavedMonthInItsRecovery) {
  StartProgram();
  if (HasFatalFailure()) return;
  Develop();
  if (HasFatalFailure()) return;
  compositor_.stop();
  EXPECT_EQ(program_->wait_exit(), 128 + SIGHUP);
  EXPECT_FALSE(fs::exists(dir_ / MonthFile("ORS")));
  const std::string row = FirstRow(dir_ / MonthFile("REC"));
  ASSERT_GE(row.size(), 18u) << "the .REC is missing or short";
  EXPECT_NE(row.find_first_of("ABCD", 17), std::string::npos) << "the developed month was not kept: " << row;
}

}  // namespace
