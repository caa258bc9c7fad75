// The real window on Wayland: under weston's headless backend, through
// SDL's Wayland driver, with the test seat typing and clicking. The size it
// opens at, keys, Alt and clicks through the scale, fullscreen, the close
// request of the compositor, the end with F10, and the compositor going
// away. Skipped where weston or the test seat (libweston's development
// files) is missing.
#include <gtest/gtest.h>
#include <signal.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "session/wayland_fixture.h"

namespace {

// Linux key codes (linux/input-event-codes.h).
constexpr int kEnter = 28, kLeftCtrl = 29, kA = 30, kLeftAlt = 56, kX = 45, kF1 = 59, kF10 = 68, kF11 = 87,
              kUp = 103, kDelete = 111;

class WaylandWindow : public window_test::WaylandTest {
 protected:
  // The probe on an output of w x h, its picture shown: blue from a
  // quarter in to the window's corners (the top left one may hold the
  // pointer).
  void start(int w, int h) {
    start_on_wayland({WINDOW_PROBE}, {"ASAN_OPTIONS=detect_leaks=0"}, w, h);
    if (HasFatalFailure()) return;
    std::string line;
    ASSERT_TRUE(program_->next_line(&line)) << "the probe did not start";
    ASSERT_EQ(line, "ready");
    // (Where the window is, afresh: the shell may still place it.)
    std::string title, seen;
    ASSERT_TRUE(window_test::wait_until([&] {
      if (!compositor_.window(&title, &box_)) return false;
      const int right = box_.x + box_.w - 1, bottom = box_.y + box_.h - 1;
      seen.clear();
      for (const auto& [x, y] : {std::pair{box_.x + box_.w / 4, box_.y + box_.h / 4}, {right, box_.y},
                                 {box_.x, bottom}, {right, bottom}})
        seen += " " + colour(x, y);
      return seen == " 0000aa 0000aa 0000aa 0000aa";
    })) << "the picture never filled the window " << window_test::to_string(box_) << ":" << seen;
  }

  std::string colour(int x, int y) {
    const std::string got = compositor_.command("pixel " + std::to_string(x) + " " + std::to_string(y));
    return got.size() > 6 ? got.substr(6) : got;
  }

  void seat(const std::string& command) { ASSERT_EQ(compositor_.command(command), "done") << command; }
  // A key tapped as a person taps it.
  void key(int code, int held = 0) { ASSERT_TRUE(compositor_.tap(code, held)) << "key " << code; }
};

// The largest 4:3 size that fits the output with room for a frame and a
// title, as on X: the picture fills it (start waits until it does).
TEST_F(WaylandWindow, OpensAtTheLargestFourByThreeTheOutputHolds) {
  const struct {
    int output_w, output_h, w, h;
  } rows[] = {{1600, 900, 1130, 848}, {1920, 1080, 1370, 1028}};
  for (const auto& r : rows) {
    start(r.output_w, r.output_h);
    if (HasFatalFailure()) return;
    EXPECT_EQ(box_.w, r.w) << r.output_w << "x" << r.output_h;
    EXPECT_EQ(box_.h, r.h) << r.output_w << "x" << r.output_h;
  }
}

TEST_F(WaylandWindow, KeysAltAndClicksArriveAsTheConsoleGivesThem) {
  start(1600, 900);  // 1130x848: a screen pixel is 1.77 window pixels
  if (HasFatalFailure()) return;
  const struct {
    const char* what;
    int key, held;      // a key tapped, with a key held around it
    std::string click;  // else a click
    std::vector<std::string> want;
  } rows[] = {
      {"Up", kUp, 0, "", {"key -72"}},
      {"Delete", kDelete, 0, "", {"key -83"}},
      {"F1", kF1, 0, "", {"key -59"}},
      {"Enter", kEnter, 0, "", {"key 13"}},
      {"a", kA, 0, "", {"key 97"}},
      {"Ctrl+A", kA, kLeftCtrl, "", {"key 1"}},
      {"Alt+X", kX, kLeftAlt, "", {"alt 1", "key -45", "alt 0"}},
      {"Alt alone", kLeftAlt, 0, "", {"alt 1", "alt 0"}},
      // Screen pixel 100's block is window column 177 (row 89), as on X.
      {"a click", 0, 0, "click " + std::to_string(box_.x + 177) + " " + std::to_string(box_.y + 89),
       {"down 100 50", "up 100 50"}},
      {"a click in the corner", 0, 0, "click " + std::to_string(box_.x + 1129) + " " + std::to_string(box_.y + 847),
       {"down 639 479", "up 639 479"}},
  };
  for (const auto& r : rows) {
    if (r.click.empty()) {
      key(r.key, r.held);
    } else {
      seat(r.click);
    }
    if (HasFatalFailure()) return;
    EXPECT_EQ(program_->lines(r.want.size()), r.want) << r.what;
  }
}

// F11 fills the output, the picture at 4:3 between black bars, and comes
// back; the key never reaches the program.
TEST_F(WaylandWindow, FullscreenWithF11InAndOut) {
  start(1600, 900);
  if (HasFatalFailure()) return;
  std::string title;
  window_test::Box b;
  key(kF11);
  EXPECT_TRUE(window_test::wait_until([&] {
    return compositor_.window(&title, &b) && b.w == 1600 && b.h == 900 && colour(100, 450) == "000000" &&
           colour(250, 450) == "0000aa";
  })) << "fullscreen is " << window_test::to_string(b);
  key(kF11);
  EXPECT_TRUE(window_test::wait_until([&] { return compositor_.window(&title, &b) && b.w == 1130 && b.h == 848; }))
      << "back to " << window_test::to_string(b);
  key(kUp);
  EXPECT_EQ(program_->lines(1), std::vector<std::string>{"key -72"});
}

// The compositor's close request types Esc and leaves the end to the
// program; F10 ends the probe with 0.
TEST_F(WaylandWindow, CloseTypesEscAndTheProgramEndsWithZero) {
  start(1600, 900);
  if (HasFatalFailure()) return;
  seat("close");
  EXPECT_EQ(program_->lines(1), std::vector<std::string>{"key 27"});
  key(kUp);
  EXPECT_EQ(program_->lines(1), std::vector<std::string>{"key -72"});  // still running
  key(kF10);
  EXPECT_EQ(program_->lines(1), std::vector<std::string>{"key -68"});
  EXPECT_EQ(program_->wait_exit(), 0);
}

// The compositor going away (the session ends) ends the program through
// its end handler as SIGHUP does, as a closed X display does.
TEST_F(WaylandWindow, ACompositorThatGoesAwayEndsThroughTheEndHandler) {
  start(1600, 900);
  if (HasFatalFailure()) return;
  compositor_.stop();
  EXPECT_EQ(program_->lines(1), std::vector<std::string>{"end 1"});
  EXPECT_EQ(program_->wait_exit(), 128 + SIGHUP);
}

// A compositor with no seat (no keyboard, no pointer: SDL's Wayland
// driver would crash on it) is never used: with no X display the window
// fails to open with the reason; with one beside it, the window opens there.
TEST_F(WaylandWindow, ACompositorWithoutASeatIsLeftForX11OrRefused) {
  ASSERT_TRUE(compositor_.start("", 1024, 768)) << compositor_.said();
  program_ = std::make_unique<window_test::Program>();
  ASSERT_TRUE(program_->start({WINDOW_PROBE}, compositor_.env({"ASAN_OPTIONS=detect_leaks=0"})));
  std::string line;
  ASSERT_TRUE(program_->next_line(&line)) << "the probe said nothing";
  EXPECT_NE(line.find("no seat"), std::string::npos) << line;
  EXPECT_EQ(program_->wait_exit(), 1);
  if (!window_test::on_path("Xvfb")) return;
  window_test::Display x;
  ASSERT_TRUE(x.start(1024, 768)) << "Xvfb did not start";
  program_ = std::make_unique<window_test::Program>();
  std::vector<std::string> env = compositor_.env({"ASAN_OPTIONS=detect_leaks=0"});
  env.push_back("DISPLAY=" + x.name());
  ASSERT_TRUE(program_->start({WINDOW_PROBE}, env));
  ASSERT_TRUE(program_->next_line(&line)) << "the probe said nothing";
  EXPECT_EQ(line, "ready");
  EXPECT_NE(x.find_window("Calvendori"), 0u) << "no window on the X display";
  EXPECT_NE(program_->errors().find("using X11"), std::string::npos) << program_->errors();
}

}  // namespace
