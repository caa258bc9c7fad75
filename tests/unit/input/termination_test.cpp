// A signal is noted, acted on at the next keyboard test through the end
// handler, and the program then ends as that signal ends it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/dos.h"
#include "platform/termination.h"

namespace {

int pipe_out = -1;

void report(int signal) {
  char c = static_cast<char>(signal);
  [[maybe_unused]] ssize_t n = ::write(pipe_out, &c, 1);  // the parent sees a byte that is missing
}

struct Outcome {
  int status = 0;
  int handled = 0;  // the signal the end handler saw, 0 when it did not run
  bool before = false;  // the child wrote a byte before its keyboard test
};

// In a child: notes the signals, raises `signal`, writes a byte, then tests
// the keyboard.
Outcome RunChild(int signal) {
  int fd[2];
  EXPECT_EQ(::pipe(fd), 0);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fd[0]);
    pipe_out = fd[1];
    platform::set_end_handler(report);
    platform::note_end_signals();
    ::raise(signal);
    char b = 'b';
    [[maybe_unused]] ssize_t n = ::write(pipe_out, &b, 1);  // the handler did not end the program
    dos::kbhit();
    ::_exit(0);
  }
  ::close(fd[1]);
  Outcome o;
  ::waitpid(pid, &o.status, 0);
  char buf[4];
  ssize_t n = ::read(fd[0], buf, sizeof buf);
  ::close(fd[0]);
  o.before = n >= 1 && buf[0] == 'b';
  if (n >= 2) o.handled = buf[1];
  return o;
}

TEST(Termination, SignalsEndAtTheNextKeyboardTestAfterTheEndHandler) {
  for (int s : {SIGTERM, SIGHUP, SIGINT}) {
    Outcome o = RunChild(s);
    EXPECT_TRUE(o.before) << s;
    EXPECT_EQ(o.handled, s) << s;
    ASSERT_TRUE(WIFSIGNALED(o.status)) << s;
    EXPECT_EQ(WTERMSIG(o.status), s);
  }
}

}  // namespace
