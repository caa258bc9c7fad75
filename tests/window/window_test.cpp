// The real window under a private Xvfb, driven by xdotool: the size it opens
// at, keys, text, Alt and clicks through the scale and the letterbox, resizes,
// fullscreen, the presented pixels with the cursor, the close button, the
// display going away, and a clean failure without a display.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "session/session.h"

namespace {

using window_test::Box;
using window_test::Image;
using window_test::Program;
using window_test::wait_until;

// Under the sanitizers the system's libraries behind SDL (D-Bus, X) leave
// allocations at exit that are none of ours.
const char* const kNoLeakCheck = "ASAN_OPTIONS=detect_leaks=0";
// SDL drops a click that comes within 10 ms of the window gaining the focus
// (taking it for the click that focused it); a loaded machine can bring the
// two together, so tests take every click.
const char* const kEveryClick = "SDL_MOUSE_FOCUS_CLICKTHROUGH=1";

constexpr uint32_t kBlue = 0x0000AA, kWhite = 0xFFFFFF;

// A row of a table of xdotool commands, as a failure names it.
std::string Row(const std::vector<std::string>& args) {
  std::string s = "xdotool";
  for (const std::string& a : args) s += " " + a;
  return s;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!window_test::on_path("Xvfb") || !window_test::on_path("xdotool"))
      GTEST_SKIP() << "Xvfb or xdotool is not installed";
  }

  void TearDown() override {
    if (HasFailure() && probe_) std::printf("The probe's standard error:\n%s\n", probe_->errors().c_str());
    probe_.reset();
    display_.stop();
  }

  // The probe on a fresh desktop of w x h, its picture shown (and the
  // keyboard focus given by the window manager when there is one).
  void start(int w, int h, bool window_manager = false) {
    probe_.reset();
    ASSERT_TRUE(display_.start(w, h, window_manager)) << "Xvfb did not start";
    probe_ = std::make_unique<Program>();
    ASSERT_TRUE(probe_->start({WINDOW_PROBE}, display_.env({"SDL_VIDEODRIVER=x11", kNoLeakCheck, kEveryClick})));
    std::string line;
    ASSERT_TRUE(probe_->next_line(&line)) << "the probe did not start";
    ASSERT_EQ(line, "ready");
    window_ = display_.find_window("Calvendori");
    ASSERT_NE(window_, 0u) << "no window";
    ASSERT_TRUE(wait_until([&] {
      Box g = display_.geometry(window_);
      return display_.grab().at(g.x + g.w / 4, g.y + g.h / 4) == kBlue;  // off the pointer
    })) << "the picture never showed";
    if (window_manager) {
      // A window mapped while the manager still starts up is adopted
      // without the focus.
      ASSERT_TRUE(display_.xdotool({"windowactivate", "--sync", std::to_string(window_)})) << display_.xdotool_said();
      ASSERT_TRUE(wait_until([&] { return display_.focus() == window_; })) << "no keyboard focus";
    }
  }

  void key(const std::string& k) { ASSERT_TRUE(display_.tap(k)) << display_.xdotool_said(); }
  // A row's xdotool command; a key is tapped as a person taps it.
  bool send(const std::vector<std::string>& args) {
    return args.size() == 2 && args[0] == "key" ? display_.tap(args[1]) : display_.xdotool(args);
  }
  void click(int wx, int wy) {
    ASSERT_TRUE(display_.xdotool({"mousemove", "--window", std::to_string(window_), std::to_string(wx),
                                  std::to_string(wy), "click", "1"})) << display_.xdotool_said();
  }

  Box geometry() { return display_.geometry(window_); }
  // Waits until the window is w x h; gives where it is.
  Box sized(int w, int h) {
    Box g;
    EXPECT_TRUE(wait_until([&] {
      g = geometry();
      return g.w == w && g.h == h;
    })) << "the window stayed " << window_test::to_string(g);
    return g;
  }
  // Waits until the picture (all that is not black) fills `want`.
  void picture_at(const Box& within, const Box& want) {
    Box lit;
    EXPECT_TRUE(wait_until([&] { return (lit = display_.grab().lit(within)) == want; }))
        << "the picture is " << window_test::to_string(lit) << ", not " << window_test::to_string(want);
  }

  window_test::Display display_;
  std::unique_ptr<Program> probe_;
  unsigned long window_ = 0;
};

// The largest 4:3 size that fits with the window's frame and title: the
// picture fills it, at a fractional scale.
TEST_F(WindowTest, OpensAtTheLargestFourByThreeTheDesktopHolds) {
  const struct {
    int desktop_w, desktop_h, w, h;
  } rows[] = {{1600, 900, 1130, 848}, {1920, 1080, 1370, 1028}};
  for (const auto& r : rows) {
    start(r.desktop_w, r.desktop_h);
    if (HasFatalFailure()) return;
    Box g = geometry();
    EXPECT_EQ(g.w, r.w) << r.desktop_w << "x" << r.desktop_h;
    EXPECT_EQ(g.h, r.h) << r.desktop_w << "x" << r.desktop_h;
    picture_at(g, g);
  }
}

TEST_F(WindowTest, KeysTextAltAndClicksArriveAsTheConsoleGivesThem) {
  start(1600, 900);  // 1130x848: a screen pixel is 1.77 window pixels
  if (HasFatalFailure()) return;
  ASSERT_TRUE(display_.bind({"egrave"}));
  const std::string w = std::to_string(window_);
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> want;
  } rows[] = {
      {{"key", "Up"}, {"key -72"}},
      {{"key", "Delete"}, {"key -83"}},
      {{"key", "F1"}, {"key -59"}},
      {{"key", "F12"}, {"key -134"}},
      {{"key", "Return"}, {"key 13"}},
      {{"key", "BackSpace"}, {"key 8"}},
      {{"key", "ctrl+a"}, {"key 1"}},
      {{"key", "alt+x"}, {"alt 1", "key -45", "alt 0"}},
      {{"key", "Alt_R+x"}, {"alt 1", "key -45", "alt 0"}},  // on this layout the right Alt is an Alt
      {{"type", "a"}, {"key 97"}},
      {{"key", "egrave"}, {"key 138"}},  // a key of its own here (see bind)
      {{"key", "alt"}, {"alt 1", "alt 0"}},
      // Screen pixel 100's block is window column 177 whole and parts of
      // 176 and 178, which go to the pixel that covers most of them; the
      // same down the rows (89; 88 and 90).
      {{"mousemove", "--window", w, "177", "89", "click", "1"}, {"down 100 50", "up 100 50"}},
      {{"mousemove", "--window", w, "176", "88", "click", "1"}, {"down 99 50", "up 99 50"}},
      {{"mousemove", "--window", w, "178", "90", "click", "1"}, {"down 101 51", "up 101 51"}},
      {{"mousemove", "--window", w, "1129", "847", "click", "1"}, {"down 639 479", "up 639 479"}},
  };
  for (const auto& r : rows) {
    ASSERT_TRUE(send(r.args)) << Row(r.args) << "\n" << display_.xdotool_said();
    EXPECT_EQ(probe_->lines(r.want.size()), r.want) << Row(r.args);
  }
}

// On the Italian layout, as a person types: a character that code page 437
// lacks comes whole in its spelling (the euro sign as EUR), and AltGr (the
// right Alt key there) types its characters and is no Alt, neither with a
// letter nor tapped alone. The left Alt stays the Alt. One key at a time,
// each once the one before has come: the probe drops keys typed ahead, as
// the program does. (The server keeps the layout while the probe holds a
// connection; the characters with no key on this layout get one of their
// own first, so that xdotool needs no key of its own for a moment.)
TEST_F(WindowTest, OnTheItalianLayoutAltGrTypesAndSpellingsComeWhole) {
  start(1600, 900);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(display_.run({"setxkbmap", "it"}));
  ASSERT_TRUE(display_.bind({"oe", "ellipsis"}));
  const struct {
    std::string key, held;
    std::vector<std::string> want;
  } rows[] = {
      {"x", "", {"key 120"}},
      {"oe", "", {"key 111", "key 101"}},
      {"ellipsis", "", {"key 46", "key 46", "key 46"}},
      {"e", "ISO_Level3_Shift", {"key 69", "key 85", "key 82"}},
      {"ograve", "ISO_Level3_Shift", {"key 64"}},
      {"ograve", "", {"key 149"}},
      // Tapped alone it says nothing: the next line is the next key's.
      {"ISO_Level3_Shift", "", {}},
      {"Up", "", {"key -72"}},
      {"x", "alt", {"alt 1", "key -45", "alt 0"}},
  };
  for (const auto& r : rows) {
    ASSERT_TRUE(display_.tap(r.key, r.held)) << display_.xdotool_said();
    EXPECT_EQ(probe_->lines(r.want.size()), r.want) << r.held << " " << r.key;
  }
}

// A resize keeps the 4:3 picture as large as the window allows, with black
// bars, and clicks map through it.
TEST_F(WindowTest, ResizedWindowKeepsTheLargestPictureAndClicksMapThroughIt) {
  start(1600, 1200);
  if (HasFatalFailure()) return;
  const struct {
    int w, h;
    Box picture;  // within the window
    int click_x, click_y;
    std::vector<std::string> want;
  } rows[] = {
      {1279, 959, {0, 0, 1279, 959}, 20, 40, {"down 10 20", "up 10 20"}},
      {1000, 700, {33, 0, 933, 700}, 48, 29, {"down 10 20", "up 10 20"}},
      {1000, 700, {33, 0, 933, 700}, 5, 699, {"down 0 479", "up 0 479"}},  // on the bar
  };
  for (const auto& r : rows) {
    ASSERT_TRUE(display_.xdotool({"windowsize", std::to_string(window_), std::to_string(r.w), std::to_string(r.h)}))
        << display_.xdotool_said();
    Box g = sized(r.w, r.h);
    picture_at(g, {g.x + r.picture.x, g.y + r.picture.y, r.picture.w, r.picture.h});
    click(r.click_x, r.click_y);
    EXPECT_EQ(probe_->lines(2), r.want) << r.w << "x" << r.h;
  }
}

// F11 and Alt+Enter take the window to fullscreen and back, with the
// largest 4:3 picture between black bars; neither key, nor the Alt, reaches
// the program.
TEST_F(WindowTest, FullscreenWithF11AndAltEnterInAndOut) {
  start(1600, 900, true);
  if (HasFatalFailure()) return;
  for (const char* toggle : {"F11", "alt+Return"}) {
    key(toggle);
    picture_at(sized(1600, 900), {200, 0, 1200, 900});
    key(toggle);
    Box g = sized(1130, 848);
    picture_at(g, g);
  }
  key("Up");
  EXPECT_EQ(probe_->lines(1), std::vector<std::string>{"key -72"});
}

TEST_F(WindowTest, PresentedFrameShowsThePictureScaledWithTheCursorOverIt) {
  start(1600, 1200);  // 1530x1148: 2.39 window pixels a screen pixel
  if (HasFatalFailure()) return;
  Box g = geometry();
  ASSERT_EQ(g.w, 1530);
  // The middle of screen pixel (x, y)'s block: always one of its own.
  auto at = [&](const Image& img, int x, int y) {
    return img.at(g.x + (2 * x + 1) * g.w / 1280, g.y + (2 * y + 1) * g.h / 960);
  };
  click(240, 120);  // the middle of (100, 50)
  ASSERT_EQ(probe_->lines(2), (std::vector<std::string>{"down 100 50", "up 100 50"}));
  Image img;
  ASSERT_TRUE(wait_until([&] { return at(img = display_.grab(), 100, 50) == 0; })) << "no cursor at the click";
  const struct {
    int x, y;
    uint32_t colour;
  } rows[] = {
      {320, 320, kWhite},  // the white square
      {0, 0, kBlue},       // the blue background
      {639, 479, kBlue},
      {100, 50, 0},        // the arrow's black tip at the hot spot
      {101, 51, kWhite},   // its white inside
      {104, 58, kWhite},
      {112, 50, kBlue},  // beside it, the frame
  };
  for (const auto& r : rows) EXPECT_EQ(at(img, r.x, r.y), r.colour) << r.x << "," << r.y;
}

TEST_F(WindowTest, ClosingTheWindowTypesEscAndDoesNotEndTheProgram) {
  start(1600, 900);
  if (HasFatalFailure()) return;
  display_.close_window(window_);
  EXPECT_EQ(probe_->lines(1), std::vector<std::string>{"key 27"});
  key("Up");
  EXPECT_EQ(probe_->lines(1), std::vector<std::string>{"key -72"});  // still running
  key("F10");
  EXPECT_EQ(probe_->lines(1), std::vector<std::string>{"key -68"});
  EXPECT_EQ(probe_->wait_exit(), 0);
}

// The display going away (the user logs out) ends the program as SIGHUP
// does, through its end handler, never as Xlib would end it.
TEST_F(WindowTest, ADisplayThatGoesAwayEndsThroughTheEndHandler) {
  start(1600, 900);
  if (HasFatalFailure()) return;
  display_.stop();
  EXPECT_EQ(probe_->lines(1), std::vector<std::string>{"end 1"});
  EXPECT_EQ(probe_->wait_exit(), 128 + SIGHUP);
}

TEST_F(WindowTest, OpenFailsWithTheReasonWithoutADisplay) {
  probe_ = std::make_unique<Program>();
  ASSERT_TRUE(probe_->start({WINDOW_PROBE},
                            window_test::environment({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11", kNoLeakCheck})));
  std::string line;
  ASSERT_TRUE(probe_->next_line(&line));
  EXPECT_EQ(line.rfind("error ", 0), 0u) << line;
  EXPECT_GT(line.size(), std::string("error No graphics display could be opened: ").size()) << line;
  EXPECT_EQ(probe_->wait_exit(), 1);
}

}  // namespace
