#include "rota/export/seam/helper.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/program_folder.h"

extern char** environ;

namespace rota_export {
namespace {

std::string HelperPath() {
  const std::string dir = platform::program_folder();
  if (dir.empty()) return {};
  for (const std::string& path : {dir + ORSEL_HELPER, dir + ORSEL_HELPER_FROM_BIN "/" ORSEL_HELPER})
    if (::access(path.c_str(), X_OK) == 0) return path;
  return {};
}

// Feeds in to fd 0's pipe while taking what comes from out and err, until
// both are closed.
bool Exchange(int to, int from, int from_err, const std::string& in, std::string* out, std::string* err) {
  std::size_t sent = 0;
  pollfd p[3] = {{to, POLLOUT, 0}, {from, POLLIN, 0}, {from_err, POLLIN, 0}};
  std::string* into[3] = {nullptr, out, err};
  if (in.empty()) {
    ::close(to);
    p[0].fd = -1;
  }
  char buf[65536];
  while (p[1].fd >= 0 || p[2].fd >= 0) {
    if (::poll(p, 3, -1) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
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
        into[i]->append(buf, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        ::close(p[i].fd);
        p[i].fd = -1;
      }
    }
  }
  if (p[0].fd >= 0) ::close(to);
  return true;
}

}  // namespace

bool HelperInstalled() { return !HelperPath().empty(); }

Result<std::vector<NamedBytes>> RunHelper(const Request& request) {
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
  const bool exchanged = Exchange(in[1], out[0], err[0], EncodeRequest(request), &answer, &why);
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
  if (!exchanged) return Fail("lost the export helper: " + std::string(std::strerror(errno)));
  if (!WIFEXITED(status)) return Fail("the export helper stopped: " + std::string(strsignal(WTERMSIG(status))));
  if (WEXITSTATUS(status) != 0) return Fail(why.empty() ? "the export helper failed" : why);
  // What it said of a file it made (a calendar leaving a shift out) is for
  // the log.
  if (!why.empty()) std::fprintf(stderr, "%s\n", why.c_str());
  return DecodeFiles(answer);
}

}  // namespace rota_export
