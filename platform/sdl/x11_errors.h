// Xlib's errors on the window's connections to an X server. Xlib's own
// handlers end the process with code 1 on any error, which must never
// happen to a program holding unsaved work:
// - a request that fails (a protocol error) is written to standard error
//   and the program carries on; while the window closes, and for the
//   wake-up SDL sends itself (below), nothing is written;
// - a connection that breaks (the server went away: the user logged out)
//   calls `lost`, which must not return; while the window closes it ends
//   the process with the exit code asked for instead.
//
// SDL wakes its own wait for events by sending an event to its window over
// a second connection, whenever an event comes in while it waits. When the
// window is destroyed on the first connection just after, the server may
// take the destruction before that event (it serves the two connections in
// either order, as a loaded machine shows): the send fails with BadWindow,
// and the error is read whenever that connection is read next, at the
// latest as SDL closes it.
#pragma once

namespace platform::sdl::x11 {

// Installs the handlers (again after each start of SDL's video, which puts
// its own in place).
void watch(void (*lost)());
// The window is closing (or open again: false); `code` is the process's
// exit code if the server goes away meanwhile.
void closing(bool yes, int code = 0);

}  // namespace platform::sdl::x11
