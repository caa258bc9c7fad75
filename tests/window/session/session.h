// What the real-window tests share: a private X display (Xvfb on a display
// number of its own choosing, with the openbox window manager on it when a
// test needs one), programs started on it with their output read line by
// line and their standard error kept for the failure message, xdotool, and
// the window's place and pixels read back through Xlib; and a private
// Wayland compositor (weston) with a seat of the tests' own.
//
// Nothing here waits for a fixed time: every wait is for something a test
// can observe (a line, a window, a size, pixels), up to kPatience, which
// only ends a test that has failed already, however slow the machine.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace window_test {

constexpr int kPatience = 30000;  // ms
// How long a tapped key is held, as a person holds one: a press and its
// release never come together. (The tests never wait on it.)
constexpr int kKeyHeldMs = 50;

bool on_path(const std::string& name);

// The environment with some variables set ("NAME=value") or removed ("NAME").
std::vector<std::string> environment(const std::vector<std::string>& changes);

// Polls pred until it holds or ms have passed; gives its last answer.
bool wait_until(const std::function<bool()>& pred, int ms = kPatience);

// A child process with its standard output read as lines and its standard
// error kept in a file.
class Program {
 public:
  Program() = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();  // kills it if it still runs

  bool start(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& dir = "");
  pid_t pid() const { return pid_; }
  bool running();

  // The next line of its output, or false when none came in time.
  bool next_line(std::string* line, int ms = kPatience);
  // Up to n lines (fewer when they stop coming).
  std::vector<std::string> lines(size_t n);

  // Its end: the exit code, 128 + the signal that ended it, or -1 when it
  // did not end in time (it is killed then).
  int wait_exit(int ms = kPatience);
  void kill_now(int signal);

  // What it wrote to standard error so far, for failure messages.
  std::string errors() const;

 private:
  pid_t pid_ = -1;
  int status_ = -1;  // as wait_exit gives it, once ended
  int out_ = -1;
  std::string buffered_;
  std::string errors_path_;
};

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Box&) const = default;
};
std::string to_string(const Box& b);

// The root window's pixels, 0xRRGGBB.
struct Image {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
  // The smallest box inside `within` holding every pixel that is not black.
  Box lit(const Box& within) const;
  bool same_in(const Image& o, const Box& b) const;
};

class Display {
 public:
  Display() = default;
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display() { stop(); }

  // An Xvfb of w x h, with openbox managing it when window_manager.
  bool start(int w, int h, bool window_manager = false);
  // Ends the server: every connection breaks at once, as when a display
  // goes away.
  void stop();
  const std::string& name() const { return name_; }
  std::vector<std::string> env(std::vector<std::string> extra = {}) const;

  // xdotool on this display, in a UTF-8 locale whatever the caller's (it
  // types text through the locale): true when it ended well; else
  // xdotool_said() gives its exit and its own message.
  bool xdotool(const std::vector<std::string>& args);
  const std::string& xdotool_said() const { return xdotool_said_; }
  // A key tapped as a person taps it (xdotool's name, or a chord such as
  // "ctrl+a"): pressed, held kKeyHeldMs, released; with `held` (a modifier
  // such as "ISO_Level3_Shift") pressed before it and released after.
  bool tap(const std::string& key, const std::string& held = "");
  // Puts keysyms (xdotool's names, such as "oe") on keys that had none, for
  // the rest of the server's life: xdotool then types them as any key,
  // without the keyboard mapping it changes for a moment and changes back
  // (a program that reads the mapping late would find it gone and lose the
  // key).
  bool bind(const std::vector<std::string>& keysyms);

  // The first window titled `title` once it is mapped and viewable: its
  // id, 0 when none came in time.
  unsigned long find_window(const std::string& title);
  // Where a window's inside is on the screen.
  Box geometry(unsigned long window);
  // The window that has the keyboard focus (0: none, 1: pointer root).
  unsigned long focus();
  // Asks the window to close, as a window manager's close button does.
  void close_window(unsigned long window);
  Image grab();
  // A program on this display (setxkbmap): true when it ended well.
  bool run(const std::vector<std::string>& argv);

 private:
  void* x_ = nullptr;  // Display*
  std::unique_ptr<Program> server_, manager_;
  std::string name_;
  std::string xdotool_said_;
};

// A private Wayland compositor: weston on its headless backend (drawing
// with pixman, so its output can be read back), with the test seat module
// (tests/window/wayland) typing and clicking into it. Its socket and FIFO
// are in a runtime folder of its own.
class Compositor {
 public:
  Compositor() = default;
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;
  ~Compositor() { stop(); }

  // An output of w x h, with the test seat (its module) or with no seat at
  // all (""); false with said() telling why.
  bool start(const std::string& seat_module, int w, int h);
  // Ends weston (SIGKILL: a compositor that goes away at once).
  void stop();
  // For a program on it: its socket, SDL's Wayland driver, no X display.
  std::vector<std::string> env(std::vector<std::string> extra = {}) const;

  // A command of the test seat and its answer ("done" for input).
  std::string command(const std::string& line);
  // A Linux key code tapped as a person taps it (see kKeyHeldMs), with
  // `held` (0: none) pressed before it and released after: true when the
  // seat sent it all.
  bool tap(int code, int held = 0);
  // The window with the keyboard focus: its title and where it is.
  bool window(std::string* title, Box* box);
  // FNV hash of the pixels the output shows in b ("" when unreadable).
  std::string pixels(const Box& b);
  // What weston said on its standard error, for failure messages.
  std::string said() const;

 private:
  std::unique_ptr<Program> server_;
  std::string runtime_, fifo_, socket_;
  int to_seat_ = -1;
  std::string why_;
};

}  // namespace window_test
