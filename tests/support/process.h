// Other programs run from a test: what they printed and how they ended.
#pragma once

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

}  // namespace support
