/*
 * Tells processes sharing a folder about each other through two kinds of lock on one open
 * descriptor of it: a flock that shows whether anyone else is there, and a one-byte read lock that
 * shows in which role. Taking a lock records the descriptor in a process-wide list, which the
 * queries and the release search by device and inode. Both locks last as long as the open folder,
 * so closing the descriptor is what releases them.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

namespace platform {
namespace {

struct Held {
  int fd;
  dev_t dev;
  ino_t ino;
};

std::vector<Held>& held() {
  static std::vector<Held> h;
  return h;
}

bool take(int fd, int how) {
  for (;;) {
    if (::flock(fd, how | LOCK_NB) == 0) return true;
    if (errno != EINTR) return false;
  }
}

// The byte of the folder whose read lock says what a holder is.
off_t mark_of(LockRole role) { return role == LockRole::window ? 1 : 2; }

// The zeroed struct matters: open-file-description locks require l_pid to be 0.
struct flock mark_range(short type, LockRole role) {
  struct flock l = {};
  l.l_type = type;
  l.l_whence = SEEK_SET;
  l.l_start = mark_of(role);
  l.l_len = 1;
  return l;
}

void mark(int fd, LockRole role) {
  struct flock l = mark_range(F_RDLCK, role);
  ::fcntl(fd, F_OFD_SETLK, &l);
}

// Whether another open folder holds the mark of role.
bool marked(int fd, LockRole role) {
  // Probes with a write lock because a read lock would not conflict with other holders' read
  // marks; this descriptor's own mark never conflicts.
  struct flock l = mark_range(F_WRLCK, role);
  return ::fcntl(fd, F_OFD_GETLK, &l) == 0 && l.l_type != F_UNLCK;
}

struct stat identity(int fd) {
  struct stat st = {};
  ::fstat(fd, &st);
  return st;
}

// The pointer goes stale once the list grows or shrinks.
const Held* find(const std::string& dir) {
  struct stat st;
  if (::stat(dir.empty() ? "." : dir.c_str(), &st) != 0) return nullptr;
  for (const Held& h : held())
    if (h.dev == st.st_dev && h.ino == st.st_ino) return &h;
  return nullptr;
}

FolderLock take_lock(const std::string& dir, LockRole role) {
  unlock_folder(dir);
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return FolderLock::none;
  const struct stat st = identity(fd);
  FolderLock got;
  if (take(fd, LOCK_EX)) {
    // From now on others see this program, and may join it after asking.
    take(fd, LOCK_SH);
    got = FolderLock::alone;
  } else if (errno != EWOULDBLOCK) {
    ::close(fd);
    return FolderLock::none;
  } else {
    take(fd, LOCK_SH);  // may fail while another takes its first look
    got = FolderLock::shared;
  }
  mark(fd, role);
  held().push_back({fd, st.st_dev, st.st_ino});
  return got;
}

}  // namespace

FolderLock lock_folder(const std::string& dir, LockRole role, int wait_ms) {
  FolderLock got = take_lock(dir, role);
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
  // Each retry gives up the shared hold and tries for the exclusive one afresh; with wait_ms 0 the
  // first answer stands.
  while (got == FolderLock::shared && other_holder(dir) == LockRole::command_line &&
         std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    got = take_lock(dir, role);
  }
  return got;
}

LockRole other_holder(const std::string& dir) {
  const Held* h = find(dir);
  if (h == nullptr) return LockRole::window;
  // With both bytes 1 and 2 marked by others, the window wins.
  if (!marked(h->fd, LockRole::window) && marked(h->fd, LockRole::command_line)) return LockRole::command_line;
  return LockRole::window;
}

void keep_folder_lock_across_exec() {
  for (const Held& h : held()) ::fcntl(h.fd, F_SETFD, ::fcntl(h.fd, F_GETFD) & ~FD_CLOEXEC);
}

void unlock_folder(const std::string& dir) {
  std::vector<Held>& all = held();
  const Held* one = dir.empty() ? nullptr : find(dir);
  if (!dir.empty() && one == nullptr) return;
  for (auto it = all.begin(); it != all.end();) {
    if (one != nullptr && &*it != one) {
      ++it;
      continue;
    }
    ::close(it->fd);
    it = all.erase(it);
    // Erasing moves the next entry into the slot that one points at, so going on would close that
    // folder too.
    if (one != nullptr) break;
  }
}

}  // namespace platform
