// Other programs run from a test: what they printed and how they ended.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace support {

struct Ran {
  int code = -1;  // the exit code; 128 + the signal that ended it; -1 when it did not start
  std::string out, err;
};

// Runs argv[0] with argv, no shell between, standard input from /dev/null.
Ran Run(const std::vector<std::string>& argv);

// Runs a shell command line (for pipelines of tools); its standard output,
// and its exit code (-1 when it did not exit).
int Shell(const std::string& cmd, std::string& out);

// Waits until process `pid` has ended (gone, or ended and not yet reaped by
// its parent); false when it still runs after `ms`. A process told to stop
// takes a moment to go, longer on a busy machine.
bool EndsWithin(pid_t pid, int ms = 30000);

}  // namespace support
