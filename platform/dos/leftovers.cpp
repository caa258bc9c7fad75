// What the program finds of its own earlier runs in its folder: the age of
// one file against another, and the temporaries of writes that a dead
// process never finished.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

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

constexpr char kWhole[] = ".whole";

std::string whole_copy_name(const std::string& dir, const std::string& base) { return dir + "." + base + kWhole; }

std::string whole_copy_base(const std::string& entry) {
  const std::size_t n = sizeof kWhole - 1;
  if (entry.size() < n + 2 || entry[0] != '.' || entry.compare(entry.size() - n, n, kWhole) != 0) return "";
  return entry.substr(1, entry.size() - n - 1);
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

namespace {

bool read_whole(const char* name, std::string* bytes) {
  const int fd = ::open(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  char buf[16384];
  for (ssize_t n; ok && (n = ::read(fd, buf, sizeof buf)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) bytes->append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return ok;
}

// The whole copy into the file base: in place when base is a file (its
// other names see it), else under that name.
bool finish(const std::string& whole, const std::string& base) {
  std::string bytes;
  if (!read_whole(whole.c_str(), &bytes)) return false;
  const int fd = ::open(base.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT && ::rename(whole.c_str(), base.c_str()) == 0;
  struct stat st;
  const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && detail::rewrite_in_place(fd, bytes);
  ::close(fd);
  return ok && ::unlink(whole.c_str()) == 0;
}

}  // namespace

std::vector<std::string> finish_interrupted_saves(bool (*ours)(const char* name)) {
  std::vector<std::string> done;
  DIR* d = ::opendir(".");
  if (d == nullptr) return done;
  std::vector<std::string> found;
  while (const dirent* e = ::readdir(d)) {
    const std::string base = detail::whole_copy_base(e->d_name);
    if (!base.empty() && ours(base.c_str())) found.push_back(e->d_name);
  }
  ::closedir(d);
  for (const std::string& whole : found) {
    const std::string base = detail::whole_copy_base(whole);
    if (finish(whole, base)) done.push_back(base);
  }
  return done;
}

}  // namespace dos
