// The real program on Wayland: under weston's headless backend, through
// SDL's Wayland driver, typed into by the test seat. It develops the month
// with the keyboard, saves it and ends with 0; with the month unsaved, a
// compositor that goes away leaves it in its .REC, as a closed X display
// does. Keys are tapped as a person taps them, each once the output shows
// what the one before did. Skipped where weston or the test seat is missing.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>

#include "../session/wayland_fixture.h"
#include "screens.h"
#include "tests/support/folder.h"

namespace {

namespace fs = std::filesystem;
using window_test::wait_until;
namespace screens = window_test::screens;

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
    ASSERT_TRUE(wait_until([&] { return shown_.main_screen(); })) << "the main screen never showed";
  }

  // Taps a key and waits until the output shows what it does.
  void Tap(int code, const std::function<bool()>& shows, const char* what) {
    ASSERT_TRUE(compositor_.tap(code)) << "the seat took no key " << code;
    ASSERT_TRUE(wait_until(shows)) << "key " << code << " did not bring " << what;
  }
  void Menu(int code, int title, int item) {
    Tap(code, [this, title, item] { return shown_.menu_at(title, item); }, "the menu's item");
  }

  void Develop() {
    // Alt opens "File"; two Rights reach "Azioni", two Downs "Sviluppa norm.".
    for (const auto& [code, title, item] : {std::tuple{kLeftAlt, 0, 0}, {kRight, 1, 0}, {kRight, 2, 0},
                                            {kDown, 2, 1}, {kDown, 2, 2}}) {
      Menu(code, title, item);
      if (HasFatalFailure()) return;
    }
    // (The last row as it is now, with the screen settled.)
    const std::string before = shown_.area(screens::kLastRow);
    Tap(kEnter, [&] { return shown_.developed(before); }, "the developed month");
  }

  // What the output shows of a screen pixel (the middle of its block) and
  // of a screen area.
  uint32_t ScreenAt(screens::Point p) {
    const std::string got = compositor_.command("pixel " + std::to_string(box_.x + (2 * p.x + 1) * box_.w / 1280) +
                                                " " + std::to_string(box_.y + (2 * p.y + 1) * box_.h / 960));
    return got.rfind("pixel ", 0) == 0 && got != "pixel none" ? std::strtoul(got.c_str() + 6, nullptr, 16) : ~0u;
  }
  std::string ScreenArea(screens::Area a) {
    const int x0 = box_.x + a.x * box_.w / 640, y0 = box_.y + a.y * box_.h / 480;
    return compositor_.pixels(
        {x0, y0, box_.x + (a.x + a.w) * box_.w / 640 - x0, box_.y + (a.y + a.h) * box_.h / 480 - y0});
  }

  support::ScratchFolder folder_{false};  // the program's working folder
  const fs::path& dir_ = folder_.path();
  screens::Shown shown_{[this](screens::Point p) { return ScreenAt(p); },
                        [this](screens::Area a) { return ScreenArea(a); }};
};

TEST_F(OrselWayland, DevelopSaveAndExitWithTheKeyboard) {
  StartProgram();
  if (HasFatalFailure()) return;
  Develop();
  if (HasFatalFailure()) return;
  // "File" "Salva", the message closed, Esc and "Si".
  Menu(kLeftAlt, 0, 0);
  if (HasFatalFailure()) return;
  Menu(kDown, 0, 1);
  if (HasFatalFailure()) return;
  Tap(kEnter, [&] { return shown_.dialog(); }, "the message that the month is saved");
  if (HasFatalFailure()) return;
  Tap(kEnter, [&] { return !shown_.dialog(); }, "the message closed");
  if (HasFatalFailure()) return;
  Tap(kEsc, [&] { return shown_.dialog(); }, "the question whether to quit");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(compositor_.tap(kS));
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
