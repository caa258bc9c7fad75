#include "rota/export/seam/helper.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/program_folder.h"

extern char** environ;

namespace rota_export {
namespace {

std::string& HelperForTests() {
  static std::string path;
  return path;
}

std::string HelperPath() {
  if (!HelperForTests().empty()) return HelperForTests();
  const std::string dir = platform::program_folder();
  if (dir.empty()) return {};
  for (const std::string& path : {dir + ORSEL_HELPER, dir + ORSEL_HELPER_FROM_BIN "/" ORSEL_HELPER})
    if (::access(path.c_str(), X_OK) == 0) return path;
  return {};
}

constexpr char kStopped[] = "the export was stopped";
// Why it failed is a line or two; more is not kept.
constexpr std::size_t kMostWhy = 64u << 10;

double Since(const timespec& start) {
  timespec now;
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec - start.tv_sec) + static_cast<double>(now.tv_nsec - start.tv_nsec) / 1e9;
}

// Feeds in to fd 0's pipe while taking what comes from out and err, until
// both are closed; "" then, else why it stopped first (a limit, the watch,
// a failed poll).
std::string Exchange(int to, int from, int from_err, const std::string& in, std::string* out, std::string* err,
                     const HelperWatch& watch, const HelperLimits& limits) {
  timespec start;
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  std::size_t sent = 0;
  pollfd p[3] = {{to, POLLOUT, 0}, {from, POLLIN, 0}, {from_err, POLLIN, 0}};
  std::string* into[3] = {nullptr, out, err};
  if (in.empty()) {
    ::close(to);
    p[0].fd = -1;
  }
  char buf[65536];
  std::string stopped;
  while (stopped.empty() && (p[1].fd >= 0 || p[2].fd >= 0)) {
    const int ready = ::poll(p, 3, 100);
    if (ready < 0 && errno != EINTR) stopped = std::string("lost the export helper: ") + std::strerror(errno);
    const double seconds = Since(start);
    if (seconds > limits.seconds) {
      char said[96];
      std::snprintf(said, sizeof said, "the export helper did not finish in %g s: stopped", limits.seconds);
      stopped = said;
    } else if (watch && !watch(seconds)) {
      stopped = kStopped;
    }
    if (ready <= 0 || !stopped.empty()) continue;
    if (p[0].fd >= 0 && p[0].revents) {
      const ssize_t n = (p[0].revents & POLLOUT) ? ::write(to, in.data() + sent, in.size() - sent) : -1;
      if (n > 0) sent += static_cast<std::size_t>(n);
      if (n < 0 && errno == EAGAIN) continue;
      if (n <= 0 || sent == in.size()) {
        ::close(to);  // all sent, or the helper stopped reading
        p[0].fd = -1;
      }
    }
    for (int i = 1; i < 3; ++i) {
      if (p[i].fd < 0 || !p[i].revents) continue;
      const ssize_t n = ::read(p[i].fd, buf, sizeof buf);
      if (n > 0) {
        const std::size_t most = i == 1 ? limits.answer_bytes : kMostWhy;
        if (into[i]->size() + static_cast<std::size_t>(n) > most && i == 1) {
          char said[96];
          std::snprintf(said, sizeof said, "the export helper answered more than %zu MB: stopped",
                        limits.answer_bytes >> 20);
          stopped = said;
        } else if (into[i]->size() < most) {
          into[i]->append(buf, std::min(static_cast<std::size_t>(n), most - into[i]->size()));
        }
      } else if (n == 0 || errno != EINTR) {
        ::close(p[i].fd);
        p[i].fd = -1;
      }
    }
  }
  for (const pollfd& q : p)
    if (q.fd >= 0) ::close(q.fd);
  return stopped;
}

}  // namespace

bool HelperInstalled() { return !HelperPath().empty(); }

bool StoppedByWatch(const std::string& why) { return why == kStopped; }

void testing::UseHelper(const std::string& path) { HelperForTests() = path; }

Result<std::vector<NamedBytes>> RunHelper(const Request& request, const HelperWatch& watch,
                                          const HelperLimits& limits) {
  const std::string path = HelperPath();
  if (path.empty())
    return Fail(std::string("the export helper " ORSEL_HELPER " is neither beside the program nor in ") +
                ORSEL_HELPER_FROM_BIN);
  int in[2], out[2], err[2];
  if (::pipe2(in, O_CLOEXEC) != 0) return Fail(std::string("cannot start the export helper: ") + std::strerror(errno));
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    const int e = errno;
    for (int fd : {in[0], in[1]}) ::close(fd);
    return Fail(std::string("cannot start the export helper: ") + std::strerror(e));
  }
  ::fcntl(in[1], F_SETFL, O_NONBLOCK);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
  std::string arg0 = path;
  char* argv[] = {arg0.data(), nullptr};
  pid_t pid;
  const int rc = ::posix_spawn(&pid, path.c_str(), &actions, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  for (int fd : {in[0], out[1], err[1]}) ::close(fd);
  if (rc != 0) {
    for (int fd : {in[1], out[0], err[0]}) ::close(fd);
    return Fail("cannot start " + path + ": " + std::strerror(rc));
  }
  // A helper that ends early must not take the program with it.
  sigset_t pipe_sig, old_mask;
  sigemptyset(&pipe_sig);
  sigaddset(&pipe_sig, SIGPIPE);
  ::pthread_sigmask(SIG_BLOCK, &pipe_sig, &old_mask);
  std::string answer, why;
  const std::string stopped = Exchange(in[1], out[0], err[0], EncodeRequest(request), &answer, &why, watch, limits);
  if (!stopped.empty()) ::kill(pid, SIGKILL);
  if (!sigismember(&old_mask, SIGPIPE)) {
    timespec zero{};
    while (::sigtimedwait(&pipe_sig, nullptr, &zero) > 0) {
    }
  }
  ::pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  while (!why.empty() && why.back() == '\n') why.pop_back();
  if (!stopped.empty()) return Fail(stopped);
  if (!WIFEXITED(status)) return Fail("the export helper stopped: " + std::string(strsignal(WTERMSIG(status))));
  if (WEXITSTATUS(status) != 0) return Fail(why.empty() ? "the export helper failed" : why);
  // What it said of a file it made (a calendar leaving a shift out) is for
  // the log.
  if (!why.empty()) std::fprintf(stderr, "%s\n", why.c_str());
  return DecodeFiles(answer);
}

}  // namespace rota_export
