// The real program in a real window, under an Xvfb of its own, driven by
// xdotool: develop the month with the keyboard, save it, exit with Esc and
// "Si"; a click on a worker's name at a fractional scale; the right button
// on a cell; a sick day covered, undone and redone; AltGr in the line
// editor on the Italian layout; ended from
// outside by a signal and by the display going away with the month unsaved.
// Keys are tapped as a person taps them, each once the screen shows what the
// one before did, so none is lost as type-ahead however slow the machine.
// Skipped where Xvfb or xdotool is missing.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../session/session.h"
#include "screens.h"
#include "tests/support/folder.h"

namespace {

namespace fs = std::filesystem;
using window_test::Box;
using window_test::Image;
using window_test::Program;
using window_test::wait_until;
namespace screens = window_test::screens;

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
    ASSERT_TRUE(wait_until([&] { return shown_.main_screen(); })) << "the main screen never showed";
  }

  // Taps a key (xdotool's name; with `held` held around it) and waits until
  // the screen shows what it does.
  void Tap(const std::string& key, const std::function<bool()>& shows, const char* what, const std::string& held = "") {
    ASSERT_TRUE(display_.tap(key, held)) << display_.xdotool_said();
    ASSERT_TRUE(wait_until(shows)) << key << " did not bring " << what;
  }
  void Menu(const std::string& key, int title, int item) {
    Tap(key, [this, title, item] { return shown_.menu_at(title, item); }, "the menu's item");
  }

  void Develop() {
    // Alt opens "File"; two Rights reach "Azioni", two Downs "Sviluppa norm.".
    for (const auto& [key, title, item] : {std::tuple{"alt", 0, 0}, {"Right", 1, 0}, {"Right", 2, 0}, {"Down", 2, 1},
                                           {"Down", 2, 2}}) {
      Menu(key, title, item);
      if (HasFatalFailure()) return;
    }
    // (The last row as it is now, with the screen settled.)
    const std::string before = shown_.area(screens::kLastRow);
    Tap("Return", [&] { return shown_.developed(before); }, "the developed month");
  }

  // "File" "Salva", until the message that the month is saved shows.
  void Save() {
    Menu("alt", 0, 0);
    if (HasFatalFailure()) return;
    Menu("Down", 0, 1);
    if (HasFatalFailure()) return;
    Tap("Return", [&] { return shown_.dialog(); }, "the message that the month is saved");
  }

  // Developed, then "File" "Salva" with its message closed.
  void DevelopAndSave() {
    Develop();
    if (HasFatalFailure()) return;
    Save();
    if (HasFatalFailure()) return;
    Tap("Return", [&] { return !shown_.dialog(); }, "the message closed");
  }

  // Esc and "Si": the program ends.
  void Quit() {
    Tap("Escape", [&] { return shown_.dialog(); }, "the question whether to quit");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(display_.tap("s")) << display_.xdotool_said();
  }

  // The colour of screen pixel (x, y) as the window shows it: at the middle
  // of its block.
  uint32_t ScreenAt(screens::Point p) {
    return display_.grab().at(box_.x + (2 * p.x + 1) * box_.w / 1280, box_.y + (2 * p.y + 1) * box_.h / 960);
  }
  // A hash of the window's pixels of a screen area (FNV-1a, as the
  // Wayland seat gives it).
  std::string ScreenArea(screens::Area a) {
    const Image img = display_.grab();
    if (img.px.empty()) return "";
    uint64_t hash = 14695981039346656037ull;
    for (int y = box_.y + a.y * box_.h / 480; y < box_.y + (a.y + a.h) * box_.h / 480; ++y)
      for (int x = box_.x + a.x * box_.w / 640; x < box_.x + (a.x + a.w) * box_.w / 640; ++x)
        hash = (hash ^ img.at(x, y)) * 1099511628211ull;
    return std::to_string(hash);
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
  screens::Shown shown_{[this](screens::Point p) { return ScreenAt(p); },
                        [this](screens::Area a) { return ScreenArea(a); }};
};

TEST_F(OrselWindow, DevelopSaveAndExitWithTheKeyboard) {
  StartProgram();
  if (HasFatalFailure()) return;
  // "File" "Salva", the message closed, Esc and "Si".
  DevelopAndSave();
  if (HasFatalFailure()) return;
  Quit();
  if (HasFatalFailure()) return;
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

// The right button on a cell of a working day marks the first worker away
// that day, in Assenze.txt at once. A Tuesday to Thursday from the 9th to
// the 15th is a working day in every month.
TEST_F(OrselWindow, TheRightButtonOnACellMarksTheWorkerAway) {
  StartProgram();
  if (HasFatalFailure()) return;
  std::time_t now = std::time(nullptr);
  std::tm t{};
  ::localtime_r(&now, &t);
  int day = 9;
  for (;; ++day) {
    std::tm d = t;
    d.tm_mday = day;
    d.tm_hour = 12;
    std::mktime(&d);
    if (d.tm_wday >= 2 && d.tm_wday <= 4) break;
  }
  const int x = 139 + 16 * (day - 1), y = 105;  // the middle of the first worker's cell
  ASSERT_TRUE(display_.xdotool({"mousemove", "--window", std::to_string(window_),
                                std::to_string((2 * x + 1) * box_.w / 1280), std::to_string((2 * y + 1) * box_.h / 960),
                                "click", "3"}));
  char want[64];
  std::snprintf(want, sizeof want, "Lavoratore 1;%02d/%02d/%04d;;F", day, t.tm_mon + 1, t.tm_year + 1900);
  EXPECT_TRUE(wait_until([&] {
    std::ifstream in(dir_ / "Assenze.txt");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    return text.find(want) != std::string::npos;
  })) << "no line " << want;
}

// A sick day over a shift, covered, taken back and made again, in the real
// window: the right button twice on a worker's shift (Ferie, "No" to the
// offer of Copri, then Malattia), F4 "Copri", Ctrl+Z twice (Copri, then
// Malattia), Ctrl+Y (Malattia again), then "Salva". The month saved is the
// month as it was saved before the sick day, cell for cell, the shift
// still there and marked; Assenze.txt holds the sick day.
TEST_F(OrselWindow, ASickDayCoveredUndoneAndRedoneThenSaved) {
  StartProgram();
  if (HasFatalFailure()) return;
  DevelopAndSave();
  if (HasFatalFailure()) return;
  const fs::path file = dir_ / MonthFileName();
  std::ifstream in(file, std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(in)), {});
  // A worker on the screen with a shift on a Tuesday to Thursday from the
  // 9th to the 15th, a working day in every month.
  std::time_t now = std::time(nullptr);
  std::tm t{};
  ::localtime_r(&now, &t);
  std::vector<std::string> rows;
  for (std::size_t at = saved.find("\r\n", saved.find("\r\n") + 2) + 2; at < saved.size();) {
    const std::size_t end = saved.find("\r\n", at);
    rows.push_back(saved.substr(at, end - at));
    at = end + 2;
  }
  int row = -1, day = 0;
  for (int d = 9; d <= 15 && row < 0; ++d) {
    std::tm dt = t;
    dt.tm_mday = d;
    dt.tm_hour = 12;
    std::mktime(&dt);
    if (dt.tm_wday < 2 || dt.tm_wday > 4) continue;
    for (int r = 0; r < 17 && row < 0; ++r)
      if (std::string("ABCD").find(rows[r][17 + d - 1]) != std::string::npos) row = r, day = d;
  }
  ASSERT_GE(row, 0) << "no shift on a working day";
  const screens::Point face = {131 + 16 * (day - 1) + 2, 95 + 22 * row + 2};
  constexpr uint32_t kRed = 0xAA0000;
  const auto right_click = [&] {
    const int x = 139 + 16 * (day - 1), y = 105 + 22 * row;
    ASSERT_TRUE(display_.xdotool({"mousemove", "--window", std::to_string(window_),
                                  std::to_string((2 * x + 1) * box_.w / 1280), std::to_string((2 * y + 1) * box_.h / 960),
                                  "click", "3"}))
        << display_.xdotool_said();
  };
  const auto book_says = [&](char kind) {
    return [this, kind] {
      std::ifstream a(dir_ / "Assenze.txt");
      const std::string text((std::istreambuf_iterator<char>(a)), {});
      return text.find(std::string(";;") + kind) != std::string::npos;
    };
  };
  right_click();
  ASSERT_TRUE(wait_until([&] { return shown_.dialog(); })) << "no offer of Copri";
  Tap("n", [&] { return ScreenAt(face) == kRed; }, "the shift kept, marked");
  if (HasFatalFailure()) return;
  right_click();
  ASSERT_TRUE(wait_until(book_says('M'))) << "no sick day";
  // Light gray in the window Assenze over the month; there the second row
  // of its list is empty (white), where the viewer has its title bar.
  const screens::Point f4_window = {300, 95}, f4_row = {150, 130};
  Tap("F4", [&] { return ScreenAt(f4_window) == screens::kGray && ScreenAt(f4_row) == 0xFFFFFF; }, "the window Assenze");
  if (HasFatalFailure()) return;
  Tap("c", [&] { return ScreenAt(f4_row) == screens::kCyan; }, "what Copri did");
  if (HasFatalFailure()) return;
  Tap("Escape", [&] { return ScreenAt(f4_row) == 0xFFFFFF; }, "the window Assenze again");
  if (HasFatalFailure()) return;
  Tap("Escape", [&] { return ScreenAt(face) == screens::kBlue; }, "the covered cell marked");
  if (HasFatalFailure()) return;
  Tap("ctrl+z", [&] { return ScreenAt(face) == kRed; }, "Copri taken back");
  if (HasFatalFailure()) return;
  Tap("ctrl+z", book_says('F'), "the sick day taken back");
  if (HasFatalFailure()) return;
  Tap("ctrl+y", book_says('M'), "the sick day again");
  if (HasFatalFailure()) return;
  // "Salva", "Si" to overwrite, the message; then Esc and "Si".
  Menu("alt", 0, 0);
  if (HasFatalFailure()) return;
  Menu("Down", 0, 1);
  if (HasFatalFailure()) return;
  Tap("Return", [&] { return shown_.dialog(); }, "the question whether to overwrite");
  if (HasFatalFailure()) return;
  const std::string asked = ScreenArea(screens::kDialogLines);
  Tap("s", [&] { return shown_.dialog() && ScreenArea(screens::kDialogLines) != asked; }, "the message");
  if (HasFatalFailure()) return;
  Tap("Return", [&] { return !shown_.dialog(); }, "the message closed");
  if (HasFatalFailure()) return;
  EXPECT_EQ(ScreenAt(face), kRed) << "the shift of the sick day should stay marked";
  Quit();
  if (HasFatalFailure()) return;
  EXPECT_EQ(program_->wait_exit(), 0);
  std::ifstream again(file, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), saved);
  std::ifstream book(dir_ / "Assenze.txt");
  const std::string lines((std::istreambuf_iterator<char>(book)), {});
  char want[64];
  std::snprintf(want, sizeof want, "Lavoratore %d;%02d/%02d/%04d;;M", row + 1, day, t.tm_mon + 1, t.tm_year + 1900);
  EXPECT_NE(lines.find(want), std::string::npos) << lines;
}

// On the Italian layout AltGr is no Alt, as a person types with it: tapped
// on the main screen it opens no menu (the Down after it moves the
// highlight to the second worker); held in the line editor it types its
// characters, AltGr+E the euro sign (spelt EUR) and AltGr with o-grave the @,
// between letters and a character code page 437 lacks (oe), as the saved
// configuration shows.
TEST_F(OrselWindow, OnTheItalianLayoutAltGrTypesInTheLineEditorAndOpensNoMenu) {
  StartProgram();
  if (HasFatalFailure()) return;
  // (Set while the program holds a connection: the server keeps it then.)
  ASSERT_TRUE(display_.run({"setxkbmap", "it"}));
  // The typed characters that have no key on this layout get one.
  ASSERT_TRUE(display_.bind({"oe"}));
  ASSERT_TRUE(display_.tap("ISO_Level3_Shift")) << display_.xdotool_said();
  Tap("Down", [&] { return ScreenAt(screens::Ring(1)) == screens::kBlue; }, "the second worker selected");
  if (HasFatalFailure()) return;
  EXPECT_EQ(ScreenAt(screens::Item(0, 0)), screens::kCyan) << "AltGr opened a menu";
  // Enter edits the second name: its 12 letters rubbed out, then typed.
  std::string name = shown_.area(screens::kSecondName);
  const auto changed = [&] {
    const std::string now = shown_.area(screens::kSecondName);
    if (now.empty() || now == name) return false;
    name = now;
    return true;
  };
  Tap("Return", changed, "the line editor");
  for (int i = 0; i < 12 && !HasFatalFailure(); ++i) Tap("BackSpace", changed, "a letter rubbed out");
  const struct {
    const char *key, *held;
  } typed[] = {{"e", "ISO_Level3_Shift"}, {"ograve", "ISO_Level3_Shift"}, {"x", ""}, {"e", "ISO_Level3_Shift"},
               {"y", ""},                 {"oe", ""},                      {"z", ""}};
  for (const auto& t : typed) {
    if (HasFatalFailure()) return;
    Tap(t.key, changed, "the character typed", t.held);
  }
  if (HasFatalFailure()) return;
  // "Setup" "Salva config." writes it.
  Tap("Return", changed, "the name entered");
  for (const auto& [key, item] : {std::pair{"alt", 0}, {"Right", 0}, {"Down", 1}, {"Down", 2}, {"Down", 3}}) {
    if (HasFatalFailure()) return;
    Menu(key, key == std::string("alt") ? 0 : 1, item);
  }
  if (HasFatalFailure()) return;
  ASSERT_TRUE(display_.tap("Return")) << display_.xdotool_said();
  const fs::path config = dir_ / "Orsel.Cfg";
  std::string text;
  EXPECT_TRUE(wait_until([&] {
    std::ifstream in(config);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return text.find("\r\nEUR@xEURyoez") != std::string::npos;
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
  if (HasFatalFailure()) return;
  // "File" "Salva": the month has no file yet, so the message comes at once.
  Save();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(wait_until([&] { return fs::exists(dir_ / MonthFileName()); }));
  program_->kill_now(SIGTERM);
  EXPECT_EQ(program_->wait_exit(), 128 + SIGTERM);
  std::string rec = MonthFileName();
  rec.replace(rec.size() - 3, 3, "REC");
  EXPECT_FALSE(fs::exists(dir_ / rec));
  EXPECT_NE(FirstRow(dir_ / MonthFileName()).find_first_of("ABCD", 17), std::string::npos);
}

}  // namespace
