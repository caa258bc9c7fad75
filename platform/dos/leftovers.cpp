// What the program finds of its own earlier runs in its folder: the age of
// one file against another, and the temporaries of writes that a dead
// process never finished.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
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

namespace {

constexpr char kWholeMark[] = "ORSEL-WHOLE 1";

uint64_t checksum(const std::string& bytes) {
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

std::string whole_copy_bytes(dev_t dev, ino_t ino, const std::string& contents) {
  char line[128];
  std::snprintf(line, sizeof line, "%s %llu %llu %zu %016llx\n", kWholeMark, static_cast<unsigned long long>(dev),
                static_cast<unsigned long long>(ino), contents.size(),
                static_cast<unsigned long long>(checksum(contents)));
  return line + contents;
}

bool whole_copy_contents(const std::string& bytes, dev_t dev, ino_t ino, std::string* contents) {
  const std::size_t end = bytes.find('\n');
  if (end == std::string::npos || end > 127) return false;
  unsigned long long d = 0, i = 0, sum = 0;
  std::size_t size = 0;
  char tail = 0;
  const std::string line = bytes.substr(0, end);
  if (line.rfind(kWholeMark, 0) != 0 ||
      std::sscanf(line.c_str() + sizeof kWholeMark - 1, " %llu %llu %zu %llx%c", &d, &i, &size, &sum, &tail) != 4)
    return false;
  if (d != static_cast<unsigned long long>(dev) || i != static_cast<unsigned long long>(ino) ||
      size != bytes.size() - end - 1)
    return false;
  std::string body = bytes.substr(end + 1);
  if (checksum(body) != sum) return false;
  *contents = std::move(body);
  return true;
}

std::string temporary_base(const std::string& entry) {
  if (entry.size() < 9 || entry[0] != '.') return "";
  const std::size_t dot = entry.size() - 7;
  if (entry[dot] != '.' || !unique_part(entry.substr(dot + 1))) return "";
  return entry.substr(1, dot - 1);
}

}  // namespace detail

std::string testing::whole_copy_for(const char* target, const std::string& contents) {
  struct stat st;
  if (::stat(target, &st) != 0) return {};
  return detail::whole_copy_bytes(st.st_dev, st.st_ino, contents);
}

int reserved_name(const char* name) {
  return !detail::whole_copy_base(name).empty() || !detail::temporary_base(name).empty();
}

int not_older(const char* a, const char* b) {
  struct stat sa, sb;
  if (::stat(detail::resolve(a).c_str(), &sa) != 0 || ::stat(detail::resolve(b).c_str(), &sb) != 0) return 0;
  if (sa.st_mtim.tv_sec != sb.st_mtim.tv_sec) return sa.st_mtim.tv_sec > sb.st_mtim.tv_sec ? 1 : 0;
  return sa.st_mtim.tv_nsec >= sb.st_mtim.tv_nsec ? 1 : 0;
}

namespace {

// dir ("" for the working one) as a prefix of its entries' paths.
std::string folder_prefix(const std::string& dir) {
  return dir.empty() || dir == "." ? std::string() : dir.back() == '/' ? dir : dir + "/";
}

}  // namespace

int remove_stale_temporaries(bool (*ours)(const char* name), int min_age_s, const std::string& dir) {
  const std::string at = folder_prefix(dir);
  DIR* d = ::opendir(at.empty() ? "." : at.c_str());
  if (d == nullptr) return 0;
  const std::time_t now = std::time(nullptr);
  int removed = 0;
  while (const dirent* e = ::readdir(d)) {
    const std::string base = detail::temporary_base(e->d_name);
    if (base.empty() || !ours(base.c_str())) continue;
    const std::string path = at + e->d_name;
    struct stat st;
    // Only a regular file that nobody wrote for a while: a link or folder of
    // that name is not a temporary, and a fresh one may still be written.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || now - st.st_mtim.tv_sec < min_age_s) continue;
    if (::unlink(path.c_str()) == 0) ++removed;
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

// The whole copy into the file base, in place (its other names see it),
// when it is a whole copy made for that very file; anything else stays as
// it is, as does a copy whose file is gone.
bool finish(const std::string& whole, const std::string& base) {
  std::string bytes;
  if (!read_whole(whole.c_str(), &bytes)) return false;
  const int fd = ::open(base.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  std::string contents;
  const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                  detail::whole_copy_contents(bytes, st.st_dev, st.st_ino, &contents) &&
                  detail::rewrite_in_place(fd, contents);
  ::close(fd);
  return ok && ::unlink(whole.c_str()) == 0;
}

}  // namespace

std::vector<std::string> finish_interrupted_saves(bool (*ours)(const char* name), const std::string& dir) {
  std::vector<std::string> done;
  const std::string at = folder_prefix(dir);
  DIR* d = ::opendir(at.empty() ? "." : at.c_str());
  if (d == nullptr) return done;
  std::vector<std::string> found;
  while (const dirent* e = ::readdir(d)) {
    const std::string base = detail::whole_copy_base(e->d_name);
    if (!base.empty() && ours(base.c_str())) found.push_back(e->d_name);
  }
  ::closedir(d);
  for (const std::string& whole : found) {
    const std::string base = detail::whole_copy_base(whole);
    if (finish(at + whole, at + base)) done.push_back(at + base);
  }
  return done;
}

}  // namespace dos
