/*
 * Finds a helper program, starts it with pipes on its standard streams and writes to it. The path
 * from find_helper goes to start_helper, which leaves the caller three pipe ends to close and a
 * process to wait for. While a PipeSignalHeld stands, write_whole to a helper that has gone fails
 * with EPIPE.
 */
#include "platform/helper_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/program_folder.h"

extern char** environ;

namespace platform {

std::string find_helper(const char* name, const char* from_bin) {
  const std::string dir = program_folder();
  if (dir.empty()) return {};
  for (const std::string& path : {dir + name, dir + from_bin + "/" + name})
    if (::access(path.c_str(), X_OK) == 0) return path;
  return {};
}

Result<Helper> start_helper(const std::string& path, const char* what) {
  int in[2], out[2], err[2];
  // Close-on-exec keeps our ends out of the helper, which would otherwise hold its own input open
  // and never see it end; the dup2 copies lack the flag.
  if (::pipe2(in, O_CLOEXEC) != 0) return Fail(std::string("cannot start ") + what + ": " + std::strerror(errno));
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    const int e = errno;
    for (int fd : {in[0], in[1]}) ::close(fd);
    return Fail(std::string("cannot start ") + what + ": " + std::strerror(e));
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // A spawned process inherits the signal mask, so a SIGPIPE held here would stay blocked in the
  // helper.
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
  std::string arg0 = path;
  char* argv[] = {arg0.data(), nullptr};
  Helper h;
  const int rc = ::posix_spawn(&h.pid, path.c_str(), &actions, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  // With out[1] or err[1] still open here, reading the helper's output would never reach its end.
  for (int fd : {in[0], out[1], err[1]}) ::close(fd);
  if (rc != 0) {
    for (int fd : {in[1], out[0], err[0]}) ::close(fd);
    return Fail("cannot start " + path + ": " + std::strerror(rc));
  }
  h.to = in[1];
  h.from = out[0];
  h.from_err = err[0];
  return h;
}

bool write_whole(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

PipeSignalHeld::PipeSignalHeld() {
  sigset_t pipe_sig;
  sigemptyset(&pipe_sig);
  sigaddset(&pipe_sig, SIGPIPE);
  ::pthread_sigmask(SIG_BLOCK, &pipe_sig, &old_mask_);
}

PipeSignalHeld::~PipeSignalHeld() {
  // Pending signals are taken before the mask is restored, since unblocking would deliver them. If
  // the caller already had SIGPIPE blocked, they are left to it.
  if (!sigismember(&old_mask_, SIGPIPE)) {
    sigset_t pipe_sig;
    sigemptyset(&pipe_sig);
    sigaddset(&pipe_sig, SIGPIPE);
    timespec zero{};
    while (::sigtimedwait(&pipe_sig, nullptr, &zero) > 0) {
    }
  }
  ::pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr);
}

}  // namespace platform
