// What the program finds of its own earlier runs in its folder: the age of
// one file against another, and the temporaries of writes that a dead
// process never finished.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <string>

#include "platform/dos.h"
#include "platform/dos/internal.h"

namespace dos {
namespace detail {
namespace {

// The six characters mkstemp puts for its XXXXXX.
bool unique_part(const std::string& s) {
  if (s.size() != 6) return false;
  for (char c : s)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

}  // namespace

std::string temporary_template(const std::string& dir, const std::string& base) {
  return dir + "." + base + ".XXXXXX";
}

std::string temporary_base(const std::string& entry) {
  if (entry.size() < 9 || entry[0] != '.') return "";
  const std::size_t dot = entry.size() - 7;
  if (entry[dot] != '.' || !unique_part(entry.substr(dot + 1))) return "";
  return entry.substr(1, dot - 1);
}

}  // namespace detail

int not_older(const char* a, const char* b) {
  struct stat sa, sb;
  if (::stat(detail::resolve(a).c_str(), &sa) != 0 || ::stat(detail::resolve(b).c_str(), &sb) != 0) return 0;
  if (sa.st_mtim.tv_sec != sb.st_mtim.tv_sec) return sa.st_mtim.tv_sec > sb.st_mtim.tv_sec ? 1 : 0;
  return sa.st_mtim.tv_nsec >= sb.st_mtim.tv_nsec ? 1 : 0;
}

int remove_stale_temporaries(bool (*ours)(const char* name), int min_age_s) {
  DIR* d = ::opendir(".");
  if (d == nullptr) return 0;
  const std::time_t now = std::time(nullptr);
  int removed = 0;
  while (const dirent* e = ::readdir(d)) {
    const std::string base = detail::temporary_base(e->d_name);
    if (base.empty() || !ours(base.c_str())) continue;
    struct stat st;
    // Only a regular file that nobody wrote for a while: a link or folder of
    // that name is not a temporary, and a fresh one may still be written.
    if (::lstat(e->d_name, &st) != 0 || !S_ISREG(st.st_mode) || now - st.st_mtim.tv_sec < min_age_s) continue;
    if (::unlink(e->d_name) == 0) ++removed;
  }
  ::closedir(d);
  return removed;
}

}  // namespace dos
