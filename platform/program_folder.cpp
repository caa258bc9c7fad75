/*
 * Resolves the executable's link and keeps its text up to the last slash.
 */
#include "platform/program_folder.h"

#include <unistd.h>

#include <climits>

namespace platform {

std::string program_folder() {
  char exe[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return {};
  // readlink adds no terminating zero, so the length comes from n.
  std::string dir(exe, static_cast<std::size_t>(n));
  const std::size_t slash = dir.rfind('/');
  if (slash == std::string::npos) return {};
  dir.erase(slash + 1);
  return dir;
}

}  // namespace platform
