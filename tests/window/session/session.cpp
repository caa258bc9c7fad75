/*
 * Runs child programs behind pipes and builds two kinds of private screen from them: an X server
 * reached through an Xlib connection and xdotool, and a Wayland compositor that takes commands
 * through a FIFO and answers on its standard output. Each screen owns its server as a Program,
 * whose printed lines and files on disk tell when the next step of start may go on. A screen's
 * other calls need a start that succeeded, and stop takes things down in an order that matters.
 * Waits for a state go through wait_until and waits for output through next_line, both against the
 * steady clock.
 */
#include "session.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

extern char** environ;

namespace window_test {
namespace {

using Clock = std::chrono::steady_clock;

// Zero in the last fraction of a millisecond and negative once the time has passed. Callers must
// test for both before using it as a poll timeout, where a negative number means no limit.
int ms_left(Clock::time_point until) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count());
}

// Requests on windows that are gone (a window closing under a test) are
// answers, not reasons to end the test program as Xlib's handler would.
int ignore_errors(::Display*, XErrorEvent*) { return 0; }

::Display* dpy(void* x) { return static_cast<::Display*>(x); }

// The temporary folder the tests were given (TMPDIR), else the system's.
std::string temp_folder() {
  const char* t = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset, or the files would land in the root folder.
  return t && *t ? t : "/tmp";
}

}  // namespace

bool on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string p = path ? path : "";
  // The <= lets the last folder, which no colon follows, have its turn: for "/bin:/usr/bin" (13
  // characters) start is 0, then 5, then 14, which ends the loop.
  for (size_t start = 0; start <= p.size();) {
    size_t end = p.find(':', start);
    if (end == std::string::npos) end = p.size();
    if (access((p.substr(start, end - start) + "/" + name).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Keyed by name, so a change replaces the inherited entry instead of adding a second one, and a
// later change to the same name beats an earlier one. Removing a name that is not set does
// nothing.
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

bool wait_until(const std::function<bool()>& pred, int ms) {
  const auto until = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    if (pred()) return true;
    // One more look after the deadline: the state may have come about between the first look and
    // the clock reading, or while this thread was not scheduled. So pred can run twice even with
    // ms 0, and must bear being repeated.
    if (Clock::now() >= until) return pred();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// ---- Program ------------------------------------------------------------------

Program::~Program() {
  // The wait after the kill collects the child, so no zombie stays behind, and the error file goes
  // only once its writer has ended. For a Program that never started both steps return at once.
  if (running()) kill_now(SIGKILL);
  wait_exit(kPatience);
  if (out_ >= 0) close(out_);
  if (!errors_path_.empty()) unlink(errors_path_.c_str());
}

// Standard error goes to a file, not a second pipe, so a child that writes a lot there never
// blocks on a reader that is busy with its output. True means only that the fork worked: a program
// that cannot be executed shows up later as exit code 127. Call it once per object, since nothing
// resets the state of an earlier child.
bool Program::start(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& dir) {
  std::string path = temp_folder() + "/window-test-stderr-XXXXXX";
  // mkstemp writes the final name over the X's in place, so the path is kept only after this call.
  int err = mkstemp(path.data());
  if (err < 0) return false;
  errors_path_ = path;
  int out[2];
  if (pipe(out) != 0) return false;
  pid_ = fork();
  if (pid_ == 0) {
    // _exit, here and below, because the child is still a copy of the test program: a plain exit
    // would run its exit handlers and flush its copied output buffers a second time.
    if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(127);
    int null = open("/dev/null", O_RDONLY);
    dup2(null, 0);
    dup2(out[1], 1);
    dup2(err, 2);
    // The copies on 0 to 2 stay. Other inherited descriptors must go: a child holding the write
    // end of a pipe would keep its reader from ever seeing the end of the output.
    for (int fd = 3; fd < 1024; ++fd) close(fd);
    // These arrays borrow the strings of argv and env and must end in a null pointer. execvpe
    // looks the program up on the caller's PATH, not on the one in env.
    std::vector<char*> a, e;
    for (auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    for (auto& s : env) e.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    e.push_back(nullptr);
    execvpe(a[0], a.data(), e.data());
    _exit(127);
  }
  // With the parent's own write end still open, read would never report the end of the child's
  // output.
  close(out[1]);
  close(err);
  out_ = out[0];
  return pid_ > 0;
}

// Also collects the exit status, which the system gives out only once. After that status_ is 0 or
// more, and it stops further waits and signals on a process number that may by then belong to
// another program.
bool Program::running() {
  if (pid_ <= 0 || status_ >= 0) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  // An exit with 3 gives 3; an end by SIGKILL (9) gives 137.
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return false;
}

// Text read past the line's end waits in buffered_ for the next call: a chunk "key 65\nal" gives
// "key 65" and keeps "al". Lines already buffered are returned without looking at the clock, so
// they can still be read after the child has ended. A last piece without a newline is never
// returned.
bool Program::next_line(std::string* line, int ms) {
  const auto until = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    size_t nl = buffered_.find('\n');
    if (nl != std::string::npos) {
      *line = buffered_.substr(0, nl);
      buffered_.erase(0, nl + 1);
      return true;
    }
    int left = ms_left(until);
    if (left <= 0 || out_ < 0) return false;
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, left) <= 0) return false;
    char chunk[4096];
    ssize_t n = read(out_, chunk, sizeof chunk);
    if (n <= 0) return false;
    buffered_.append(chunk, static_cast<size_t>(n));
  }
}

// Each line gets the whole of kPatience to itself, and the first one that fails to come ends the
// list.
std::vector<std::string> Program::lines(size_t n) {
  std::vector<std::string> got;
  std::string line;
  while (got.size() < n && next_line(&line)) got.push_back(line);
  return got;
}

int Program::wait_exit(int ms) {
  if (pid_ <= 0) return -1;
  if (!wait_until([&] { return !running(); }, ms)) {
    kill_now(SIGKILL);
    wait_until([&] { return !running(); }, kPatience);
    // Still -1, although status_ now holds the 137 of the kill, so the caller can tell a timeout
    // from an end of the child's own. A second call would return that 137.
    return -1;
  }
  return status_;
}

void Program::kill_now(int signal) {
  if (pid_ > 0 && status_ < 0) kill(pid_, signal);
}

// Opens the file afresh by name, so it can be called while the child is still writing and does not
// move the child's place in it.
std::string Program::errors() const {
  std::ifstream in(errors_path_);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// ---- Images -------------------------------------------------------------------

std::string to_string(const Box& b) {
  return std::to_string(b.w) + "x" + std::to_string(b.h) + " at " + std::to_string(b.x) + "," + std::to_string(b.y);
}

// The corners start inside out, each beyond the opposite edge, so the first lit pixel sets all
// four. In a 4 x 4 box at 0,0 with (1,2) and (3,2) lit, x0 goes from 4 to 1 and x1 from -1 to 3,
// giving 3x1 at 1,2. x1 stays below x0 only when nothing is lit, and the result is then an empty
// Box. `within` must lie inside the image, as at() checks no bounds.
Box Image::lit(const Box& within) const {
  int x0 = within.x + within.w, y0 = within.y + within.h, x1 = within.x - 1, y1 = within.y - 1;
  for (int y = within.y; y < within.y + within.h; ++y)
    for (int x = within.x; x < within.x + within.w; ++x)
      if (at(x, y) != 0) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 < x0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Images of different sizes are never the same, whatever the box. The box must lie inside them; an
// empty one always matches.
bool Image::same_in(const Image& o, const Box& b) const {
  if (o.w != w || o.h != h) return false;
  for (int y = b.y; y < b.y + b.h; ++y)
    for (int x = b.x; x < b.x + b.w; ++x)
      if (at(x, y) != o.at(x, y)) return false;
  return true;
}

// ---- Display ------------------------------------------------------------------

bool Display::start(int w, int h, bool window_manager) {
  stop();
  server_ = std::make_unique<Program>();
  const std::string size = std::to_string(w) + "x" + std::to_string(h) + "x24";
  // -displayfd 1 makes the server pick a free display number and print it on its standard output
  // once it takes connections, so parallel tests do not collide. A line "7" becomes the name ":7".
  if (!server_->start({"Xvfb", "-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp"}, environment({})))
    return false;
  std::string number;
  if (!server_->next_line(&number)) return false;
  name_ = ":" + number;
  // The handler holds for the whole process, and covers failed requests only, not a lost
  // connection.
  XSetErrorHandler(ignore_errors);
  if (!wait_until([&] { return (x_ = XOpenDisplay(name_.c_str())) != nullptr; })) return false;
  if (!window_manager) return true;
  manager_ = std::make_unique<Program>();
  // openbox runs its start-up command once it manages the screen; a window
  // mapped before that can wait for its map for ever.
  if (!manager_->start({"openbox", "--sm-disable", "--startup", "echo managing"}, env())) return false;
  // (It may say other things first, such as a menu file it lacks.)
  std::string line;
  while (line != "managing")
    if (!manager_->next_line(&line)) return false;
  // And names itself on the root window.
  const Atom check = XInternAtom(dpy(x_), "_NET_SUPPORTING_WM_CHECK", False);
  // n stays 0 while the property is missing; one item is enough to know that it is there.
  return wait_until([&] {
    Atom type;
    int format;
    unsigned long n = 0, after;
    unsigned char* data = nullptr;
    XGetWindowProperty(dpy(x_), DefaultRootWindow(dpy(x_)), check, 0, 1, False, AnyPropertyType, &type, &format, &n,
                       &after, &data);
    if (data) XFree(data);
    return n > 0;
  });
}

void Display::stop() {
  // Our own connection first: Xlib ends a program whose server goes away.
  if (x_) XCloseDisplay(dpy(x_));
  x_ = nullptr;
  // Program's destructor kills the window manager and waits for it while its server still stands.
  manager_.reset();
  // Told to end, the server drops every connection at once and takes its
  // socket away; forced only if it does not end.
  if (server_) {
    server_->kill_now(SIGTERM);
    server_->wait_exit();
  }
  server_.reset();
}

bool Display::run(const std::vector<std::string>& argv) {
  Program p;
  return p.start(argv, env()) && p.wait_exit() == 0;
}

// DISPLAY goes in last, so it wins over one in extra.
std::vector<std::string> Display::env(std::vector<std::string> extra) const {
  extra.push_back("DISPLAY=" + name_);
  return environment(extra);
}

bool Display::xdotool(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  Program p;
  // It types text in the locale's encoding: UTF-8 whatever the caller's.
  xdotool_said_.clear();
  if (!p.start(argv, env({"LC_ALL=C.UTF-8"}))) {
    xdotool_said_ = "xdotool did not start";
    return false;
  }
  const int code = p.wait_exit();
  if (code == 0) return true;
  // A code of 127 here can mean that xdotool could not be executed, which start does not notice.
  xdotool_said_ = "xdotool ended with " + std::to_string(code) + ": " + p.errors();
  return false;
}

// One xdotool run does the whole sequence, so the time a program takes to start never adds to the
// hold. With "e" and a held "ISO_Level3_Shift" it becomes: modifier down, sleep, e down, sleep, e
// up, sleep, modifier up, each sleep 0.05 s.
bool Display::tap(const std::string& key, const std::string& held) {
  const std::string pause = std::to_string(kKeyHeldMs / 1000.0);
  std::vector<std::string> args = {"keydown", key, "sleep", pause, "keyup", key};
  if (!held.empty()) {
    args.insert(args.begin(), {"keydown", held, "sleep", pause});
    args.insert(args.end(), {"sleep", pause, "keyup", held});
  }
  return xdotool(args);
}

bool Display::bind(const std::vector<std::string>& keysyms) {
  ::Display* d = dpy(x_);
  int min = 0, max = 0, per = 0;
  XDisplayKeycodes(d, &min, &max);
  KeySym* map = XGetKeyboardMapping(d, static_cast<KeyCode>(min), max - min + 1, &per);
  if (!map) return false;
  size_t next = 0;
  for (int code = max; code >= min && next < keysyms.size(); --code) {
    // The table has `per` symbols for each key code, beginning at min: with min 8 and per 7, code
    // 10 starts at entry 14. A key is free only when its whole row is empty.
    KeySym* row = map + static_cast<size_t>(code - min) * per;
    bool free = true;
    for (int i = 0; i < per; ++i) free = free && row[i] == NoSymbol;
    if (!free) continue;
    const KeySym sym = XStringToKeysym(keysyms[next].c_str());
    if (sym == NoSymbol) break;
    ++next;
    // The same symbol without and with Shift, so the key's meaning does not depend on that
    // modifier.
    KeySym both[2] = {sym, sym};
    XChangeKeyboardMapping(d, code, 2, both, 1);
  }
  XFree(map);
  // Waits until the server has handled the changes, so an xdotool started next sees the new
  // mapping.
  XSync(d, False);
  return next == keysyms.size();
}

// Walks the whole tree because a window manager puts a program's window inside a frame of its own,
// below the root's direct children. A window that vanishes during the walk makes its queries fail,
// and the search goes on; the next poll starts again from the root.
unsigned long Display::find_window(const std::string& title) {
  ::Display* d = dpy(x_);
  std::function<Window(Window)> search = [&](Window w) -> Window {
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
      const bool match = title == name;
      XFree(name);
      XWindowAttributes a;
      if (match && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) return w;
    }
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n)) {
      for (unsigned i = 0; i < n && !found; ++i) found = search(children[i]);
      if (children) XFree(children);
    }
    return found;
  };
  Window found = 0;
  wait_until([&] { return (found = search(DefaultRootWindow(d))) != 0; });
  return found;
}

Box Display::geometry(unsigned long window) {
  ::Display* d = dpy(x_);
  XWindowAttributes a{};
  if (!XGetWindowAttributes(d, window, &a)) return {};
  int x = 0, y = 0;
  Window child;
  // The attributes give a position relative to the parent, which may be a frame, so the window's
  // own 0,0 is translated to the root instead.
  XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &x, &y, &child);
  return {x, y, a.width, a.height};
}

unsigned long Display::focus() {
  Window w = 0;
  int revert;
  XGetInputFocus(dpy(x_), &w, &revert);
  return w;
}

// Sends the WM_DELETE_WINDOW message, which leaves the program to decide and to close in its own
// way. The flush matters because Xlib holds requests back until something sends them.
void Display::close_window(unsigned long window) {
  ::Display* d = dpy(x_);
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, window, False, NoEventMask, &e);
  XFlush(d);
}

Image Display::grab() {
  ::Display* d = dpy(x_);
  Image img;
  img.w = DisplayWidth(d, DefaultScreen(d));
  img.h = DisplayHeight(d, DefaultScreen(d));
  XImage* x = XGetImage(d, DefaultRootWindow(d), 0, 0, img.w, img.h, AllPlanes, ZPixmap);
  if (!x) return {};
  img.px.resize(static_cast<size_t>(img.w) * img.h);
  // In this layout a row can be copied whole instead of fetched pixel by pixel. Rows go one at a
  // time because bytes_per_line may include padding; the mask then clears the unused top byte, so
  // that lit and same_in compare colours alone.
  const bool plain = x->bits_per_pixel == 32 && x->byte_order == LSBFirst;
  for (int y = 0; y < img.h; ++y) {
    uint32_t* row = img.px.data() + static_cast<size_t>(y) * img.w;
    if (plain) {
      std::memcpy(row, x->data + static_cast<size_t>(y) * x->bytes_per_line, static_cast<size_t>(img.w) * 4);
      for (int c = 0; c < img.w; ++c) row[c] &= 0xFFFFFF;
    } else {
      for (int c = 0; c < img.w; ++c) row[c] = XGetPixel(x, c, y) & 0xFFFFFF;
    }
  }
  XDestroyImage(x);
  return img;
}

// ---- Compositor ---------------------------------------------------------------

bool Compositor::start(const std::string& seat_module, int w, int h) {
  // A start that fails halfway leaves its folder and process in place, so said() can still read
  // weston's errors; this call or the destructor clears them.
  stop();
  // Mode 0700, as a runtime folder must be; in the system's temporary
  // folder when the socket's path would not fit an address there.
  std::string dir = temp_folder() + "/wayland-test-XXXXXX";
  // The lock file has the longest name, so it is the one measured, and >= leaves room for the
  // closing zero. With Linux's 108 bytes and 18 for the name, a dir of 90 characters or more moves
  // to /tmp.
  if (dir.size() + std::string("/wayland-test.lock").size() >= sizeof(sockaddr_un{}.sun_path)) dir = "/tmp/wayland-test-XXXXXX";
  if (!mkdtemp(dir.data())) {
    why_ = "no runtime folder";
    return false;
  }
  runtime_ = dir;
  fifo_ = runtime_ + "/seat";
  socket_ = "wayland-test";
  if (mkfifo(fifo_.c_str(), 0600) != 0) {
    why_ = "no FIFO for the seat";
    return false;
  }
  // No animation and no panel: what a test reads off the output is what
  // the window shows, never a fade on its way there nor a panel that the
  // shell puts over it once its own client has started.
  const std::string config = runtime_ + "/weston.ini";
  std::ofstream(config) << "[shell]\nanimation=none\nclose-animation=none\nstartup-animation=none\n"
                           "focus-animation=none\npanel-position=none\nlocking=false\n";
  signal(SIGPIPE, SIG_IGN);  // weston may go before a command reaches it
  server_ = std::make_unique<Program>();
  std::vector<std::string> argv = {"weston", "--backend=headless-backend.so", "--use-pixman",
                                   "--width=" + std::to_string(w), "--height=" + std::to_string(h),
                                   "--socket=" + socket_, "--idle-time=0", "--config=" + config};
  if (!seat_module.empty()) argv.push_back("--modules=" + seat_module);
  // The names without a value are removed, so weston does not see the display of the session the
  // tests run in.
  if (!server_->start(argv, environment({"XDG_RUNTIME_DIR=" + runtime_, "ORSEL_TEST_SEAT=" + fifo_, "DISPLAY",
                                         "WAYLAND_DISPLAY", "WAYLAND_SOCKET"}))) {
    why_ = "weston did not start";
    return false;
  }
  std::string line;
  while (!seat_module.empty() && line != "seat ready") {
    if (!server_->next_line(&line)) {
      why_ = "the test seat never came: " + server_->errors();
      return false;
    }
  }
  // Opening a FIFO for writing blocks until a reader has it open. The module opens its end before
  // it says "seat ready", so this must come after that line.
  if (!seat_module.empty()) to_seat_ = open(fifo_.c_str(), O_WRONLY | O_CLOEXEC);
  const std::string socket = runtime_ + "/" + socket_;
  if ((!seat_module.empty() && to_seat_ < 0) || !wait_until([&] { return access(socket.c_str(), F_OK) == 0; })) {
    why_ = "no socket " + socket;
    return false;
  }
  return true;
}

void Compositor::stop() {
  if (to_seat_ >= 0) close(to_seat_);
  to_seat_ = -1;
  if (server_) server_->kill_now(SIGKILL);
  // Waits for the killed server to end before its folder is removed, so it cannot add files during
  // the removal.
  server_.reset();
  // What weston and its clients left: sockets, locks, the FIFO.
  std::error_code ignored;
  if (!runtime_.empty()) std::filesystem::remove_all(runtime_, ignored);
  runtime_.clear();
}

std::vector<std::string> Compositor::env(std::vector<std::string> extra) const {
  extra.insert(extra.end(), {"XDG_RUNTIME_DIR=" + runtime_, "WAYLAND_DISPLAY=" + socket_, "SDL_VIDEODRIVER=wayland",
                             "DISPLAY", "WAYLAND_SOCKET"});
  return environment(extra);
}

// Strictly one line out, one line back. `line` must hold no newline of its own, or the seat would
// answer twice and the second answer would pass for the next command's.
std::string Compositor::command(const std::string& line) {
  // A FIFO whose reader has gone would end the test with SIGPIPE.
  if (to_seat_ < 0 || !server_ || !server_->running()) return "";
  const std::string out = line + "\n";
  if (write(to_seat_, out.data(), out.size()) != static_cast<ssize_t>(out.size())) return "";
  std::string answer;
  return server_->next_line(&answer) ? answer : "";
}

// Each pause starts only after the seat has answered "done", so the compositor has had the press
// before the hold is timed.
bool Compositor::tap(int code, int held) {
  const auto send = [&](const char* what, int c) { return command(what + (" " + std::to_string(c))) == "done"; };
  const auto hold = [] { std::this_thread::sleep_for(std::chrono::milliseconds(kKeyHeldMs)); };
  if (held && !send("press", held)) return false;
  if (held) hold();
  if (!send("press", code)) return false;
  hold();
  if (!send("release", code)) return false;
  if (held) hold();
  return !held || send("release", held);
}

bool Compositor::window(std::string* title, Box* box) {
  std::istringstream in(command("window"));
  std::string word;
  in >> word;
  if (word != "window") return false;
  std::vector<std::string> fields;
  while (in >> word) fields.push_back(word);
  // A title can hold spaces, so the numbers are counted from the end: "window My Game 10 20 640
  // 480" gives six fields, the last four the box and the first two the title. Fewer than five
  // means "window none" or a window without a title, and the outputs stay as they were.
  if (fields.size() < 5) return false;
  const size_t n = fields.size();
  *title = fields[0];
  for (size_t i = 1; i + 4 < n; ++i) *title += " " + fields[i];
  *box = {std::stoi(fields[n - 4]), std::stoi(fields[n - 3]), std::stoi(fields[n - 2]), std::stoi(fields[n - 1])};
  return true;
}

std::string Compositor::pixels(const Box& b) {
  const std::string got = command("pixels " + std::to_string(b.x) + " " + std::to_string(b.y) + " " +
                                  std::to_string(b.w) + " " + std::to_string(b.h));
  return got.rfind("pixels ", 0) == 0 && got != "pixels none" ? got.substr(7) : "";
}

std::string Compositor::said() const { return why_ + (server_ ? "\n" + server_->errors() : ""); }

}  // namespace window_test
