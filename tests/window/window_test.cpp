// The real window under a private Xvfb, driven by xdotool: keys, text, Alt,
// clicks through the scale and the letterbox, the presented pixels, the
// close button, and a clean failure without a display.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#ifdef HAVE_X11
#include <X11/Xlib.h>
#endif

extern char** environ;

namespace {

bool on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string p = path ? path : "";
  for (size_t start = 0; start <= p.size();) {
    size_t end = p.find(':', start);
    if (end == std::string::npos) end = p.size();
    std::string file = p.substr(start, end - start) + "/" + name;
    if (access(file.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// The environment with some variables set ("NAME=value") or removed ("NAME").
std::vector<std::string> environment(const std::vector<std::string>& changes) {
  std::map<std::string, std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string s = *e;
    env[s.substr(0, s.find('='))] = s;
  }
  for (const std::string& c : changes) {
    size_t eq = c.find('=');
    if (eq == std::string::npos) {
      env.erase(c);
    } else {
      env[c.substr(0, eq)] = c;
    }
  }
  std::vector<std::string> out;
  for (auto& [k, v] : env) out.push_back(v);
  return out;
}

// A child process; stdout_fd >= 0 receives its standard output; keep_fd
// stays open in the child.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, int stdout_fd = -1,
            int keep_fd = -1) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  int null = open("/dev/null", O_RDWR);
  dup2(null, 0);
  dup2(stdout_fd >= 0 ? stdout_fd : null, 1);
  dup2(null, 2);
  for (int fd = 3; fd < 256; ++fd) {
    if (fd != keep_fd) close(fd);
  }
  std::vector<char*> a, e;
  for (auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
  for (auto& s : env) e.push_back(const_cast<char*>(s.c_str()));
  a.push_back(nullptr);
  e.push_back(nullptr);
  execvpe(a[0], a.data(), e.data());
  _exit(127);
}

// Reads lines from fd until `want` lines have come or the time is up.
class LineReader {
 public:
  explicit LineReader(int fd) : fd_(fd) {}
  bool next(std::string* line, int timeout_ms = 5000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
      size_t nl = buf_.find('\n');
      if (nl != std::string::npos) {
        *line = buf_.substr(0, nl);
        buf_.erase(0, nl + 1);
        return true;
      }
      int left = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count());
      if (left <= 0) return false;
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, left) <= 0) return false;
      char chunk[4096];
      ssize_t n = read(fd_, chunk, sizeof chunk);
      if (n <= 0) return false;
      buf_.append(chunk, static_cast<size_t>(n));
    }
  }

 private:
  int fd_;
  std::string buf_;
};

// Under the sanitizers the system's libraries behind SDL (D-Bus, X) leave
// allocations at exit that are none of ours.
const char* const kNoLeakCheck = "ASAN_OPTIONS=detect_leaks=0";

int wait_exit(pid_t pid, int timeout_ms) {
  for (int waited = 0; waited < timeout_ms; waited += 10) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -2;
}

// Xvfb on a display number of its own choosing, with the probe on it.
class WindowTest : public ::testing::Test {
 protected:
  static constexpr int kDesktopW = 1600, kDesktopH = 1200;

  void SetUp() override {
    if (!on_path("Xvfb") || !on_path("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::string size = std::to_string(kDesktopW) + "x" + std::to_string(kDesktopH) + "x24";
    xvfb_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", size, "-nolisten", "tcp"},
                  environment({}), -1, fds[1]);
    close(fds[1]);
    std::string number;
    LineReader r(fds[0]);
    bool got = r.next(&number, 10000);
    close(fds[0]);
    ASSERT_TRUE(got) << "Xvfb did not start";
    display_ = ":" + number;

    int out[2];
    ASSERT_EQ(pipe(out), 0);
    probe_ = spawn({WINDOW_PROBE}, environment({"DISPLAY=" + display_, "SDL_VIDEODRIVER=x11", kNoLeakCheck}), out[1]);
    close(out[1]);
    probe_out_ = out[0];
    reader_ = std::make_unique<LineReader>(probe_out_);
    std::string line;
    ASSERT_TRUE(reader_->next(&line, 10000)) << "the probe did not start";
    ASSERT_EQ(line, "ready");
    window_ = xdotool_output({"search", "--name", "Calvendori"});
    ASSERT_FALSE(window_.empty());
    // SDL drops a click that comes within 10 ms of the window gaining the
    // focus, taking it for the click that focused it.
    usleep(50000);
  }

  void TearDown() override {
    if (probe_ > 0) {
      kill(probe_, SIGTERM);
      wait_exit(probe_, 3000);
    }
    if (probe_out_ >= 0) close(probe_out_);
    if (xvfb_ > 0) {
      kill(xvfb_, SIGTERM);
      wait_exit(xvfb_, 3000);
    }
  }

  std::vector<std::string> display_env() { return environment({"DISPLAY=" + display_}); }

  void xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    pid_t pid = spawn(args, display_env());
    ASSERT_EQ(wait_exit(pid, 10000), 0);
  }

  std::string xdotool_output(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    int out[2];
    if (pipe(out) != 0) return "";
    pid_t pid = spawn(args, display_env(), out[1]);
    close(out[1]);
    std::string text, line;
    LineReader r(out[0]);
    while (r.next(&line)) text += text.empty() ? line : "\n" + line;
    close(out[0]);
    wait_exit(pid, 10000);
    return text;
  }

  // The window's X, Y, WIDTH and HEIGHT on the desktop.
  std::map<std::string, int> geometry() {
    std::map<std::string, int> g;
    std::string text = xdotool_output({"getwindowgeometry", "--shell", window_});
    for (size_t start = 0; start < text.size();) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string l = text.substr(start, end - start);
      size_t eq = l.find('=');
      if (eq != std::string::npos) g[l.substr(0, eq)] = std::atoi(l.c_str() + eq + 1);
      start = end + 1;
    }
    return g;
  }

  std::vector<std::string> lines(size_t n) {
    std::vector<std::string> got;
    std::string line;
    while (got.size() < n && reader_->next(&line)) got.push_back(line);
    return got;
  }

  pid_t xvfb_ = -1, probe_ = -1;
  int probe_out_ = -1;
  std::string display_, window_;
  std::unique_ptr<LineReader> reader_;
};

TEST_F(WindowTest, KeysTextAltAndClicksArriveAsTheConsoleGivesThem) {
  std::map<std::string, int> g = geometry();
  EXPECT_EQ(g["WIDTH"], 1280);  // twice 640x480 fits the 1600x1200 desktop
  EXPECT_EQ(g["HEIGHT"], 960);
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> want;
  } rows[] = {
      {{"key", "Up"}, {"key -72"}},
      {{"key", "Delete"}, {"key -83"}},
      {{"key", "F1"}, {"key -59"}},
      {{"key", "F11"}, {"key -133"}},
      {{"key", "Return"}, {"key 13"}},
      {{"key", "BackSpace"}, {"key 8"}},
      {{"key", "ctrl+a"}, {"key 1"}},
      {{"key", "alt+x"}, {"alt 1", "key -45", "alt 0"}},
      {{"type", "--delay", "100", "a\xC3\xA8"}, {"key 97", "key 138"}},
      {{"key", "alt"}, {"alt 1", "alt 0"}},
      {{"mousemove", "--window", window_, "201", "101", "click", "1"}, {"down 100 50", "up 100 50"}},
  };
  for (const auto& r : rows) {
    xdotool(r.args);
    EXPECT_EQ(lines(r.want.size()), r.want) << r.args[0] << " " << r.args.back();
  }
}

TEST_F(WindowTest, ResizedWindowIsLetterboxedAndClicksMapThroughIt) {
  xdotool({"windowsize", window_, "1000", "600"});
  usleep(300000);
  // 1000x600 holds the frame once: it sits at (180, 60).
  xdotool({"mousemove", "--window", window_, "190", "80", "click", "1"});
  EXPECT_EQ(lines(2), (std::vector<std::string>{"down 10 20", "up 10 20"}));
  xdotool({"mousemove", "--window", window_, "5", "599", "click", "1"});
  EXPECT_EQ(lines(2), (std::vector<std::string>{"down 0 479", "up 0 479"}));
}

TEST_F(WindowTest, PresentedFrameShowsThePictureScaledWithTheCursorOverIt) {
  if (!on_path("import")) GTEST_SKIP() << "imagemagick's import is not installed";
  xdotool({"mousemove", "--window", window_, "201", "101", "click", "1"});
  ASSERT_EQ(lines(2).size(), 2u);
  usleep(300000);
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  pid_t pid = spawn({"import", "-window", "root", "-depth", "8", "rgb:-"}, display_env(), out[1]);
  close(out[1]);
  std::string rgb;
  char chunk[65536];
  for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;) rgb.append(chunk, static_cast<size_t>(n));
  close(out[0]);
  ASSERT_EQ(wait_exit(pid, 10000), 0);
  ASSERT_EQ(rgb.size(), static_cast<size_t>(kDesktopW * kDesktopH * 3));
  std::map<std::string, int> g = geometry();
  // The colour of screen pixel (x, y): the middle of its 2x2 block.
  auto at = [&](int x, int y) {
    size_t i = (static_cast<size_t>(g["Y"] + 2 * y + 1) * kDesktopW + g["X"] + 2 * x + 1) * 3;
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", static_cast<unsigned char>(rgb[i]),
                  static_cast<unsigned char>(rgb[i + 1]), static_cast<unsigned char>(rgb[i + 2]));
    return std::string(hex);
  };
  const struct {
    int x, y;
    const char* colour;
  } rows[] = {
      {320, 320, "FFFFFF"},  // the white square
      {0, 0, "0000AA"},      // the blue background
      {639, 479, "0000AA"},
      {100, 50, "000000"},   // the arrow's black tip at the hot spot
      {101, 51, "FFFFFF"},   // its white inside
      {104, 58, "FFFFFF"},
      {112, 50, "0000AA"},   // beside it, the frame
  };
  for (const auto& r : rows) EXPECT_EQ(at(r.x, r.y), r.colour) << r.x << "," << r.y;
}

#ifdef HAVE_X11
TEST_F(WindowTest, ClosingTheWindowTypesEscAndDoesNotEndTheProgram) {
  Display* d = XOpenDisplay(display_.c_str());
  ASSERT_NE(d, nullptr);
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = static_cast<Window>(std::stoul(window_));
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, e.xclient.window, False, NoEventMask, &e);
  XFlush(d);
  XCloseDisplay(d);
  EXPECT_EQ(lines(1), std::vector<std::string>{"key 27"});
  xdotool({"key", "Up"});
  EXPECT_EQ(lines(1), std::vector<std::string>{"key -72"});  // still running
  xdotool({"key", "F10"});
  EXPECT_EQ(lines(1), std::vector<std::string>{"key -68"});
  EXPECT_EQ(wait_exit(probe_, 5000), 0);
  probe_ = -1;
}
#endif

TEST(WindowWithoutDisplay, OpenFailsWithTheReason) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  pid_t pid = spawn({WINDOW_PROBE}, environment({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11", kNoLeakCheck}), out[1]);
  close(out[1]);
  LineReader r(out[0]);
  std::string line;
  ASSERT_TRUE(r.next(&line, 10000));
  close(out[0]);
  EXPECT_EQ(line.rfind("error ", 0), 0u) << line;
  EXPECT_GT(line.size(), std::strlen("error No graphics display could be opened: ")) << line;
  EXPECT_EQ(wait_exit(pid, 5000), 1);
}

}  // namespace
