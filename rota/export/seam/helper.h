// Running the export helper `orsel-export`: the request on its standard
// input, the files it made on its standard output, why it failed on its
// standard error. It is found beside the program (a build tree) or in
// libexec/orsel under the program's prefix (installed), from the running
// executable alone: never the working directory or the environment.
//
// The helper is trusted no further than a file read from outside: it has a
// time limit and its answer a size limit (both stop it), the caller may
// stop it at any moment, and what it answers is checked before anything of
// it is written (output.h: CheckAnswer).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/result.h"
#include "rota/export/seam/request.h"

namespace rota_export {

// What a caller sees while the helper works: called about ten times a
// second with the seconds gone since it started; false stops it.
using HelperWatch = std::function<bool(double seconds)>;

struct HelperLimits {
  double seconds = 60;                  // the time it has, from its start
  std::size_t answer_bytes = 64u << 20;  // the most it may answer
};

// The files the helper made. Fails with the reason when it cannot be
// started, fails, ends by a signal, overruns a limit or is stopped by the
// watch ("stopped": stopped() then tells it apart), or answers what does
// not decode.
Result<std::vector<NamedBytes>> RunHelper(const Request& request, const HelperWatch& watch = {},
                                          const HelperLimits& limits = {});

// Whether a failure of RunHelper was the watch stopping it.
bool StoppedByWatch(const std::string& why);

// Whether the helper is where RunHelper looks.
bool HelperInstalled();

namespace testing {
// A helper program at path in place of the one RunHelper finds; empty:
// back to that one.
void UseHelper(const std::string& path);
}  // namespace testing

}  // namespace rota_export
