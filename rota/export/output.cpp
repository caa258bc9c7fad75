#include "rota/export/output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/dos.h"
#include "rota/export/export.h"

namespace rota_export {
namespace {

bool Fail(std::string* why, const std::string& what, int err) {
  if (why) *why = what + ": " + std::strerror(err);
  return false;
}

struct Place {
  std::string dir;   // "" or ending in '/'
  std::string base;
};

Place Split(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

void SyncFolder(const std::string& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Where the folder goes: path itself, or the folder a link at path points
// to. Empty with errno when path is something other than a folder.
std::string Target(const std::string& path, bool* existing) {
  std::string name = dos::name_on_disk(path.c_str());
  struct stat st;
  *existing = false;
  if (::lstat(name.c_str(), &st) != 0) return errno == ENOENT ? name : std::string();
  if (S_ISLNK(st.st_mode)) {
    if (::stat(name.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
      errno = ENOTDIR;
      return {};
    }
    char* real = ::realpath(name.c_str(), nullptr);
    if (real == nullptr) return {};
    name = real;
    std::free(real);
  } else if (!S_ISDIR(st.st_mode)) {
    errno = ENOTDIR;
    return {};
  }
  *existing = true;
  return name;
}

// The new folder takes the old one's place, in one step where the file
// system can, else in two, putting the old one back if the second fails.
// Gives where the old folder now is, or "" with errno.
std::string Swap(const std::string& fresh, const std::string& target) {
  if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) return fresh;
  if (errno != EINVAL && errno != ENOSYS) return {};
  const std::string aside = fresh + ".old";
  if (::rename(target.c_str(), aside.c_str()) != 0) return {};
  if (::rename(fresh.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::rename(aside.c_str(), target.c_str());
    errno = err;
    return {};
  }
  return aside;
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Nothing can stand in the way inside the new folder and nobody looks there
// yet: the files are written straight, their writeback is started for all
// at once, and each is on disk before the folder takes its place.
bool WriteInto(const std::string& dir, const std::vector<CalendarFile>& files, std::string* why) {
  std::vector<int> fds;
  bool ok = true;
  std::string failed;
  int err = 0;
  for (const CalendarFile& f : files) {
    const std::string path = dir + "/" + f.name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) fds.push_back(fd);
    if (fd < 0 || !WriteAll(fd, f.bytes)) {
      ok = false;
      err = errno;
      failed = path;
      break;
    }
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  }
  for (int fd : fds) {
    if (ok && ::fsync(fd) != 0) {
      ok = false;
      err = errno;
      failed = dir;
    }
    ::close(fd);
  }
  return ok || Fail(why, failed, err ? err : EIO);
}

}  // namespace

bool WriteStream(const std::string& path, bool text, const std::function<void(std::FILE*)>& write,
                 std::string* why) {
  errno = 0;
  std::FILE* f = dos::fopen(path.c_str(), text ? "wt" : "wb");
  if (f == nullptr) return Fail(why, path, errno ? errno : EIO);
  write(f);
  const bool written = !std::ferror(f);
  // The close publishes the file; it fails when a write or the rename did.
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed) return Fail(why, path, errno ? errno : EIO);
  return true;
}

bool WriteWhole(const std::string& path, const std::string& bytes, std::string* why) {
  return WriteStream(path, false, [&](std::FILE* f) { std::fwrite(bytes.data(), 1, bytes.size(), f); }, why);
}

bool FolderExists(const std::string& path) {
  struct stat st;
  return ::stat(dos::name_on_disk(path.c_str()).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool WriteFolder(const std::string& path, const std::vector<CalendarFile>& files, std::string* why) {
  bool existing = false;
  const std::string target = Target(path, &existing);
  if (target.empty()) return Fail(why, path, errno);
  const Place p = Split(target);
  std::string fresh = p.dir + "." + p.base + ".XXXXXX";
  if (::mkdtemp(fresh.data()) == nullptr) return Fail(why, path, errno);
  struct stat old;
  if (existing && ::stat(target.c_str(), &old) == 0) {
    ::chmod(fresh.c_str(), old.st_mode & 07777);
    if (::chown(fresh.c_str(), old.st_uid, old.st_gid) != 0) {
      // Only a privileged process may give a folder away; ours is fine.
    }
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(fresh.c_str(), 0777 & ~mask);
  }
  std::error_code ec;
  if (!WriteInto(fresh, files, why)) {
    std::filesystem::remove_all(fresh, ec);
    return false;
  }
  SyncFolder(fresh);
  std::string old_place;
  if (existing) {
    old_place = Swap(fresh, target);
  } else if (::rename(fresh.c_str(), target.c_str()) == 0) {
    old_place = fresh;  // nothing is left there
  }
  if (old_place.empty()) {
    const int err = errno;
    std::filesystem::remove_all(fresh, ec);
    return Fail(why, path, err);
  }
  SyncFolder(p.dir);
  if (existing) std::filesystem::remove_all(old_place, ec);
  return true;
}

}  // namespace rota_export
