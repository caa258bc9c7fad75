// The whole program in a forked child, on the scripted backend in the
// test's folder: it plays its script, then idles on the real clock, as a
// user's program waits for input, until a signal ends it. The parent can
// then signal it as the system would.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "tests/journeys/faults/cued_journey.h"

namespace apptest {

// Delegates to the headless backend until the script is spent; then tells
// the parent once and sleeps at every wait instead of ending the script.
class IdleAtEnd final : public OverHeadless {
 public:
  int ready_fd = -1;

  void wait_event(int ms) override {
    if (platform::headless::script_lines_left() > 0) {
      Base().wait_event(ms);
      return;
    }
    if (!told_) {
      const char c = 'r';
      (void)!::write(ready_fd, &c, 1);
      told_ = true;
    }
    ::usleep(5000);
    if (++idle_ > 6000) ::_exit(99);  // half a minute: nobody came for it
  }

 private:
  bool told_ = false;
  int idle_ = 0;
};

class ChildJourney : public Journey {
 protected:
  // Starts the program with script in a child, the next of this test's
  // children; true once it has carried the script out and waits for input.
  bool StartChild(const std::string& script, date today = Day(2024, 5, 15)) {
    int p[2];
    if (::pipe(p) != 0) return false;
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(p[0]);
      IdleAtEnd idle;
      idle.ready_fd = p[1];
      const int code = Play(script + "wait 20\n", today, &idle);
      ::_exit(code & 0xFF);
    }
    children_.push_back(pid);
    ::close(p[1]);
    pollfd w = {p[0], POLLIN, 0};
    char c = 0;
    const bool ready = ::poll(&w, 1, 20000) == 1 && ::read(p[0], &c, 1) == 1;
    ::close(p[0]);
    return ready;
  }

  // Sends signal to child number i (in the order started) and gives its
  // wait status.
  int EndChild(int signal, std::size_t i = 0) {
    int status = 0;
    if (i >= children_.size() || children_[i] <= 0) return -1;
    ::kill(children_[i], signal);
    ::waitpid(children_[i], &status, 0);
    children_[i] = -1;
    return status;
  }

  void TearDown() override {
    for (std::size_t i = 0; i < children_.size(); ++i) EndChild(SIGKILL, i);
    Journey::TearDown();
  }

 private:
  std::vector<pid_t> children_;
};

}  // namespace apptest
