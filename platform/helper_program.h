// The helper programs installed with this one (the export helper, the
// optimiser's): found beside the running program or in their own folder,
// and started with their standard streams on pipes.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <string>
#include <string_view>

#include "platform/result.h"

namespace platform {

// `name` beside the running program or in `from_bin` (a folder given
// relative to the program's), where it can be run; "" when in neither.
std::string find_helper(const char* name, const char* from_bin);

// A helper running with no arguments and no signal blocked; ours are the
// other ends of the pipes on its standard input, output and error.
struct Helper {
  pid_t pid = -1;
  int to = -1;        // its standard input
  int from = -1;      // its standard output
  int from_err = -1;  // its standard error
};

// Starts the program at `path`; `what` names it in the reason when the
// pipes cannot be made.
Result<Helper> start_helper(const std::string& path, const char* what);

// Writes all of `bytes` to fd (a helper's pipe, or a file), again where a
// write was interrupted; false when it stops short, errno saying why.
bool write_whole(int fd, std::string_view bytes);

// While one stands, a helper that stops reading cannot end the program by
// SIGPIPE: the signal is held, and one raised meanwhile is dropped.
class PipeSignalHeld {
 public:
  PipeSignalHeld();
  ~PipeSignalHeld();
  PipeSignalHeld(const PipeSignalHeld&) = delete;
  PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

 private:
  sigset_t old_mask_;
};

}  // namespace platform
