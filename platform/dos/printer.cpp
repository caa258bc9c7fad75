// The printer device "PRN": the report is collected while it is written and
// handed to the system spooler (lp, found on PATH, no shell) on close, in
// UTF-8 as today's spoolers expect, with the job title last set. A spooler
// that is missing, cannot start, fails, or has not finished 20 s after the
// last byte it took (it is then stopped) is a device error, with the reason
// (device_trouble) read from what the spooler said; the handler's
// retry runs it again.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/dos.h"
#include "platform/dos/internal.h"

namespace dos::detail {
namespace {

struct Printer {
  bool text = true;
  std::string bytes;
};

ssize_t printer_write(void* cookie, const char* buf, std::size_t size) {
  Printer& p = *static_cast<Printer*>(cookie);
  if (p.text)
    append_crlf(p.bytes, buf, size);
  else
    p.bytes.append(buf, size);
  return static_cast<ssize_t>(size);
}

constexpr long kTimeLimitMs = 20000;
long time_limit_ms = kTimeLimitMs;
std::string job_title;  // code page 437

long now_ms() {
  timespec t;
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Ends the spooler and whatever it started (its own process group): asked
// first, then forced, and reaped either way.
void stop(pid_t pid) {
  ::kill(-pid, SIGTERM);
  int status;
  for (long until = now_ms() + 1000; now_ms() < until; ::poll(nullptr, 0, 5))
    if (::waitpid(pid, &status, WNOHANG) == pid) return;
  ::kill(-pid, SIGKILL);
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// What the spooler says on its standard error: passed on to the program's
// and kept, to tell why it failed.
struct Words {
  int fd = -1;
  std::string said;

  // Takes what is there without waiting.
  void take() {
    char buf[512];
    for (ssize_t n; fd >= 0 && (n = ::read(fd, buf, sizeof buf)) != 0;) {
      if (n < 0) {
        if (errno == EINTR) continue;
        return;  // EAGAIN: nothing more for now
      }
      (void)!::write(STDERR_FILENO, buf, static_cast<std::size_t>(n));
      if (said.size() < 4096) said.append(buf, static_cast<std::size_t>(n));
    }
  }
};

// Writes data to fd (non-blocking) while the spooler keeps taking it: false
// when it stops reading, or takes nothing for the time limit. *last is when
// the last byte went.
bool feed(int fd, const std::string& data, long* last, Words& words) {
  for (std::size_t done = 0; done < data.size();) {
    pollfd p[2] = {{fd, POLLOUT, 0}, {words.fd, POLLIN, 0}};
    const long left = *last + time_limit_ms - now_ms();
    if (left <= 0) return false;
    int r = ::poll(p, 2, static_cast<int>(left));
    if (r < 0 && errno != EINTR) return false;
    if (r <= 0) continue;
    if (p[1].revents) words.take();
    if (!(p[0].revents & (POLLOUT | POLLERR | POLLHUP))) continue;
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n < 0) return false;
    done += static_cast<std::size_t>(n);
    *last = now_ms();
  }
  return true;
}

// Why a spooler that ended with status failed, from what it said (its
// messages asked for in English).
DeviceTrouble Why(const std::string& said, int status) {
  const auto says = [&said](const char* what) { return said.find(what) != std::string::npos; };
  if (says("No default destination") || says("no default destination")) return {DeviceFault::no_printer};
  if (says("does not exist") || says("Unknown destination") || says("unknown destination"))
    return {DeviceFault::unknown_printer};
  if (says("not responding") || says("Unable to connect") || says("Connection refused"))
    return {DeviceFault::no_service};
  return {DeviceFault::spooler_failed, status};
}

// The environment of the spooler: the program's, with messages in English,
// which Why reads.
std::vector<char*> SpoolerEnvironment(std::vector<std::string>& keep) {
  for (char** e = environ; *e != nullptr; ++e)
    if (std::strncmp(*e, "LC_ALL=", 7) != 0 && std::strncmp(*e, "LC_MESSAGES=", 12) != 0 &&
        std::strncmp(*e, "LANGUAGE=", 9) != 0)
      keep.emplace_back(*e);
  keep.emplace_back("LC_MESSAGES=C");
  std::vector<char*> env;
  for (std::string& e : keep) env.push_back(e.data());
  env.push_back(nullptr);
  return env;
}

// Feeds data to a spooler on its standard input; none when it took it all
// and ended with 0 within the time limit of the last byte sent, else why
// not. Past the limit it is stopped. What it says goes to the program's
// standard error.
DeviceTrouble spool(const std::string& data) {
  int pipe_fds[2], err_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return {DeviceFault::spooler_not_started};
  if (::pipe2(err_fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    ::close(pipe_fds[0]);
    ::close(pipe_fds[1]);
    return {DeviceFault::spooler_not_started};
  }
  ::fcntl(pipe_fds[1], F_SETFL, O_NONBLOCK);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], STDIN_FILENO);
  // Its "request id is ..." would land on the terminal the program started in.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, err_fds[1], STDERR_FILENO);
  // A group of its own, so that stopping it stops what it started; no
  // signal of the program's held back.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
  char name[] = "lp", title_flag[] = "-t";
  std::string title = platform::cp437_to_utf8(job_title);
  char* argv[] = {name, title_flag, title.data(), nullptr};
  if (title.empty()) argv[1] = nullptr;
  std::vector<std::string> keep;
  std::vector<char*> env = SpoolerEnvironment(keep);
  pid_t pid;
  int rc = ::posix_spawnp(&pid, name, &actions, &attr, argv, env.data());
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[0]);
  ::close(err_fds[1]);
  Words words{err_fds[0], {}};
  if (rc != 0) {
    ::close(pipe_fds[1]);
    ::close(err_fds[0]);
    std::fprintf(stderr, "orsel: cannot start the print spooler lp: %s\n", std::strerror(rc));
    return {rc == ENOENT ? DeviceFault::spooler_missing : DeviceFault::spooler_not_started};
  }
  // A spooler that quits early must not take the program with it: SIGPIPE
  // is held back while writing, and one it raised is taken off again.
  sigset_t pipe_sig, old_mask;
  sigemptyset(&pipe_sig);
  sigaddset(&pipe_sig, SIGPIPE);
  ::pthread_sigmask(SIG_BLOCK, &pipe_sig, &old_mask);
  long last = now_ms();
  bool fed = feed(pipe_fds[1], data, &last, words);
  const int feed_errno = errno;
  ::close(pipe_fds[1]);
  if (!fed && feed_errno == EPIPE && !sigismember(&old_mask, SIGPIPE)) {
    timespec zero{};
    ::sigtimedwait(&pipe_sig, nullptr, &zero);
  }
  ::pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
  int status = 0;
  for (;;) {
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (r < 0 && errno != EINTR) {
      ::close(err_fds[0]);
      return {DeviceFault::spooler_failed, -1};
    }
    if (now_ms() - last >= time_limit_ms) {
      std::fprintf(stderr, "orsel: the print spooler lp did not finish within %g s; stopped\n",
                   static_cast<double>(time_limit_ms) / 1000);
      stop(pid);
      ::close(err_fds[0]);
      return {DeviceFault::spooler_hung};
    }
    pollfd p = {err_fds[0], POLLIN, 0};
    if (::poll(&p, 1, 5) > 0) words.take();
  }
  words.take();
  ::close(err_fds[0]);
  const bool ended_well = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (fed && ended_well) return {};
  if (ended_well) return {DeviceFault::spooler_stopped};
  return Why(words.said, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

int printer_close(void* cookie) {
  Printer* p = static_cast<Printer*>(cookie);
  bool ok = true;
  if (!p->bytes.empty()) {
    std::string utf8 = platform::cp437_to_utf8(p->bytes);
    for (DeviceTrouble why; !(ok = (why = spool(utf8)).fault == DeviceFault::none);) {
      errno = EIO;
      if (!retry_device(CE_GENERAL_FAILURE, why)) break;
    }
  }
  delete p;
  return ok ? 0 : -1;
}

constexpr cookie_io_functions_t kPrinterIo = {nullptr, printer_write, nullptr, printer_close};

}  // namespace

void set_spooler_time_limit_ms(long ms) { time_limit_ms = ms < 0 ? kTimeLimitMs : ms; }

std::FILE* open_printer(bool text) {
  Printer* p = new Printer;
  p->text = text;
  std::FILE* s = ::fopencookie(p, "w", kPrinterIo);
  if (s == nullptr) delete p;
  return s;
}

}  // namespace dos::detail

namespace dos {
void printer_title(const char* title) { detail::job_title = title != nullptr ? title : ""; }
}  // namespace dos
