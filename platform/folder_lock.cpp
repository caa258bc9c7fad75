#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

int held = -1;

bool take(int fd, int how) {
  for (;;) {
    if (::flock(fd, how | LOCK_NB) == 0) return true;
    if (errno != EINTR) return false;
  }
}

}  // namespace

FolderLock lock_folder() {
  unlock_folder();
  const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return FolderLock::none;
  if (take(fd, LOCK_EX)) {
    // From now on others see this program, and may join it after asking.
    take(fd, LOCK_SH);
    held = fd;
    return FolderLock::alone;
  }
  if (errno != EWOULDBLOCK) {
    ::close(fd);
    return FolderLock::none;
  }
  take(fd, LOCK_SH);  // may fail while another takes its first look
  held = fd;
  return FolderLock::shared;
}

void keep_folder_lock_across_exec() {
  if (held >= 0) ::fcntl(held, F_SETFD, ::fcntl(held, F_GETFD) & ~FD_CLOEXEC);
}

void unlock_folder() {
  if (held >= 0) ::close(held);
  held = -1;
}

}  // namespace platform
