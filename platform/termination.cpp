#include "platform/termination.h"

#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace platform {
namespace {

volatile std::sig_atomic_t noted = 0;
EndHandler end_handler = nullptr;
bool ending = false;

extern "C" void note(int signal) { noted = signal; }

}  // namespace

void set_end_handler(EndHandler h) { end_handler = h; }

void note_end_signals() {
  struct sigaction sa {};
  sa.sa_handler = note;
  sigemptyset(&sa.sa_mask);
  for (int s : {SIGTERM, SIGHUP, SIGINT}) sigaction(s, &sa, nullptr);
}

void act_on_end_request() {
  if (noted != 0) end_now(noted);
}

void end_now(int signal) {
  // A second request while the handler runs (its own file work polls the
  // keyboard) must not start it again.
  if (!ending) {
    ending = true;
    if (end_handler) end_handler(signal);
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  std::_Exit(128 + signal);  // a signal whose default action does not end the program
}

void reset_end_requests() {
  noted = 0;
  end_handler = nullptr;
  ending = false;
}

}  // namespace platform
