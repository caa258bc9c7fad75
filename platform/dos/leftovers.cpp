// What the program finds of its own earlier runs in its folder: the age of
// one file against another.
#include <sys/stat.h>

#include "platform/dos.h"
#include "platform/dos/internal.h"

namespace dos {

int not_older(const char* a, const char* b) {
  struct stat sa, sb;
  if (::stat(detail::resolve(a).c_str(), &sa) != 0 || ::stat(detail::resolve(b).c_str(), &sb) != 0) return 0;
  if (sa.st_mtim.tv_sec != sb.st_mtim.tv_sec) return sa.st_mtim.tv_sec > sb.st_mtim.tv_sec ? 1 : 0;
  return sa.st_mtim.tv_nsec >= sb.st_mtim.tv_nsec ? 1 : 0;
}

}  // namespace dos
