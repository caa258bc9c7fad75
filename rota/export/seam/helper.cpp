/*
 * Runs the export helper as a process of its own: RunHelper starts it, Exchange sends the encoded
 * request and gathers the answer and the messages, and the files are decoded once the helper has
 * exited with 0. Sending and receiving share one poll loop, so the two processes do not end up
 * each waiting on a full pipe. A time limit, a size limit or the caller's watch can end the
 * exchange early, and the helper is then killed.
 */
#include "rota/export/seam/helper.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/helper_program.h"

namespace rota_export {
namespace {

std::string& HelperForTests() {
  static std::string path;
  return path;
}

std::string HelperPath() {
  if (!HelperForTests().empty()) return HelperForTests();
  return platform::find_helper(ORSEL_HELPER, ORSEL_HELPER_FROM_BIN);
}

constexpr char kStopped[] = "the export was stopped";
// Why it failed is a line or two; more is not kept.
constexpr std::size_t kMostWhy = 64u << 10;

double Since(const timespec& start) {
  timespec now;
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  // The nanoseconds may come out negative and still add up: from 10.9 s to 12.1 s is 2 - 0.8 =
  // 1.2.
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
    // poll passes over a negative fd, so -1 marks a pipe as closed both for it and for the loop's
    // own tests.
    p[0].fd = -1;
  }
  char buf[65536];
  std::string stopped;
  while (stopped.empty() && (p[1].fd >= 0 || p[2].fd >= 0)) {
    // Waking after 100 ms at the latest keeps the time limit and the watch working while the
    // helper is silent.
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
      // The pipe does not block, so a write may take only part of the request; sent keeps the
      // place for the next round.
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
        // An answer past its limit ends the exchange, while messages are cut at 64 KB but still
        // read, so the helper is not held up writing them. With 65000 bytes of messages kept and
        // 1000 new, 536 are added.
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
  // After an early stop some pipes are still open; Exchange closes all three whichever way it
  // ends.
  for (const pollfd& q : p)
    if (q.fd >= 0) ::close(q.fd);
  return stopped;
}

}  // namespace

bool HelperInstalled() { return !HelperPath().empty(); }

// Compares the text itself, so RunHelper must hand kStopped on with nothing added.
bool StoppedByWatch(const std::string& why) { return why == kStopped; }

void testing::UseHelper(const std::string& path) { HelperForTests() = path; }

Result<std::vector<NamedBytes>> RunHelper(const Request& request, const HelperWatch& watch,
                                          const HelperLimits& limits) {
  const std::string path = HelperPath();
  if (path.empty())
    return Fail(std::string("the export helper " ORSEL_HELPER " is neither beside the program nor in ") +
                ORSEL_HELPER_FROM_BIN);
  const Result<platform::Helper> helper = platform::start_helper(path, "the export helper");
  if (!helper) return Fail(helper.why());
  const pid_t pid = helper->pid;
  ::fcntl(helper->to, F_SETFL, O_NONBLOCK);
  std::string answer, why, stopped;
  {
    // A helper that ends early must not take the program with it.
    const platform::PipeSignalHeld held;
    stopped = Exchange(helper->to, helper->from, helper->from_err, EncodeRequest(request), &answer, &why, watch,
                       limits);
    if (!stopped.empty()) ::kill(pid, SIGKILL);
  }
  int status = 0;
  // Waited for whether killed or not, so no zombie stays behind; a signal to the program only
  // restarts the wait.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  while (!why.empty() && why.back() == '\n') why.pop_back();
  // Told before the status is looked at, as a killed helper would otherwise be reported by its
  // signal.
  if (!stopped.empty()) return Fail(stopped);
  if (!WIFEXITED(status)) return Fail("the export helper stopped: " + std::string(strsignal(WTERMSIG(status))));
  if (WEXITSTATUS(status) != 0) return Fail(why.empty() ? "the export helper failed" : why);
  // What it said of a file it made (a calendar leaving a shift out) is for
  // the log.
  if (!why.empty()) std::fprintf(stderr, "%s\n", why.c_str());
  return DecodeFiles(answer);
}

}  // namespace rota_export
