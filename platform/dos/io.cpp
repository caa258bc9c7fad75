// The system calls under the file streams, and the text-mode line ends.
#include <unistd.h>

#include <cstring>

#include "platform/dos/internal.h"

namespace dos::detail {

// Each wrapper lets injected shorten its own copy of len first, so a test failure falls after an
// exact byte count; write_all absorbs the resulting short writes.
ssize_t sys_read(int fd, void* buf, std::size_t len) {
  if (injected(testing::Op::read, &len)) return -1;
  return ::read(fd, buf, len);
}

ssize_t sys_write(int fd, const void* buf, std::size_t len) {
  if (injected(testing::Op::write, &len)) return -1;
  return ::write(fd, buf, len);
}

ssize_t sys_pwrite(int fd, const void* buf, std::size_t len, off_t at) {
  if (injected(testing::Op::in_place, &len)) return -1;
  return ::pwrite(fd, buf, len, at);
}

bool write_all(int fd, const char* data, std::size_t len) {
  while (len > 0) {
    // A retry resumes at the first unwritten byte: with 10 bytes and a failure due after 4, one
    // call passes 4, the next fails, and a retry sends the other 6.
    ssize_t n = with_retry(Access::write, [&] { return sys_write(fd, data, len); });
    if (n < 0) return false;
    data += n;
    len -= static_cast<std::size_t>(n);
  }
  return true;
}

void append_crlf(std::string& out, const char* data, std::size_t len) {
  const char* end = data + len;
  while (data < end) {
    const char* nl = static_cast<const char*>(std::memchr(data, '\n', end - data));
    if (!nl) {
      out.append(data, end);
      return;
    }
    out.append(data, nl);
    // A CR already before the newline is kept, so "a\r\n" becomes "a\r\r\n".
    out += "\r\n";
    data = nl + 1;
  }
}

}  // namespace dos::detail
