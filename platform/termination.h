// Ends asked for from outside the program: SIGTERM (logout, shutdown),
// SIGHUP (terminal gone), SIGINT, or a display that went away.
//
// Invariants:
// - a signal handler only notes the signal; the program acts on it at its
//   next keyboard test, outside any handler, through the end handler;
// - after the end handler returns the program ends as that signal ends a
//   program (the default action is raised), so callers see the usual status.
#pragma once

namespace platform {

// Runs once, before the program ends, with the signal's number: the place to
// keep unsaved work. Null: nothing runs.
using EndHandler = void (*)(int signal);
void set_end_handler(EndHandler h);

// Installs the noting handlers for SIGTERM, SIGHUP and SIGINT.
void note_end_signals();

// Called by every keyboard test: ends the program when a signal was noted.
void act_on_end_request();

// For a backend whose display is gone and that cannot return to the loop:
// runs the end handler now and ends as `signal` would.
[[noreturn]] void end_now(int signal);

// Forgets a noted signal and the handler; for tests.
void reset_end_requests();

}  // namespace platform
