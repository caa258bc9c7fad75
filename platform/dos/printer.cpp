// The printer device "PRN": the report is collected while it is written and
// handed to the system spooler (lp, found on PATH, no shell) on close, in
// UTF-8 as today's spoolers expect. A spooler that is missing, cannot start
// or fails is a device error; the handler's retry runs it again.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string>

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

// Feeds data to a spooler on its standard input; true when it took it all
// and ended with 0.
bool spool(const std::string& data) {
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], STDIN_FILENO);
  // Its "request id is ..." would land on the terminal the program started in.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  char name[] = "lp";
  char* argv[] = {name, nullptr};
  pid_t pid;
  int rc = ::posix_spawnp(&pid, name, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[0]);
  if (rc != 0) {
    ::close(pipe_fds[1]);
    return false;
  }
  // A spooler that quits early must not take the program with it: SIGPIPE
  // is held back while writing, and one it raised is taken off again.
  sigset_t pipe_sig, old_mask;
  sigemptyset(&pipe_sig);
  sigaddset(&pipe_sig, SIGPIPE);
  ::pthread_sigmask(SIG_BLOCK, &pipe_sig, &old_mask);
  bool fed = true;
  for (std::size_t done = 0; done < data.size();) {
    ssize_t n = ::write(pipe_fds[1], data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      fed = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  ::close(pipe_fds[1]);
  if (!fed && errno == EPIPE && !sigismember(&old_mask, SIGPIPE)) {
    timespec none{};
    ::sigtimedwait(&pipe_sig, nullptr, &none);
  }
  ::pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return fed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int printer_close(void* cookie) {
  Printer* p = static_cast<Printer*>(cookie);
  bool ok = true;
  if (!p->bytes.empty()) {
    std::string utf8 = platform::cp437_to_utf8(p->bytes);
    while (!(ok = spool(utf8))) {
      errno = EIO;
      if (!retry_device(CE_GENERAL_FAILURE)) break;
    }
  }
  delete p;
  return ok ? 0 : -1;
}

constexpr cookie_io_functions_t kPrinterIo = {nullptr, printer_write, nullptr, printer_close};

}  // namespace

std::FILE* open_printer(bool text) {
  Printer* p = new Printer;
  p->text = text;
  std::FILE* s = ::fopencookie(p, "w", kPrinterIo);
  if (s == nullptr) delete p;
  return s;
}

}  // namespace dos::detail
