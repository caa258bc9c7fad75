/*
 * Tells a month file that is present but cannot be parsed, and copies a file's bytes unchanged to
 * another name. The copy passes through memory, so the destination is opened only once the source
 * has been read whole.
 */
#include "rota/core/backup.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/dos.h"
#include "platform/names.h"
#include "rota/core/month_file.h"

namespace {

// A damaged month file is far smaller than this; a larger one is no copy's.
constexpr std::size_t kMaxKept = 16u << 20;

std::string Reason(const char* what, const char* name) {
  std::string why = std::string(what) + " " + name;
  if (errno != 0) why += std::string(": ") + std::strerror(errno);
  return why;
}

}  // namespace

std::string BackupName(const char* fn) {
  return platform::with_extension(fn, "BAK");
}

bool MonthFileUnreadable(const char* fn) {
  return dos::exists(fn) && !ReadMonthFile(fn).ok();
}

Status CopyWhole(const char* from, const char* to) {
  // Cleared so that Reason does not append the message of an older failure.
  errno = 0;
  std::FILE* in = dos::fopen(from, "rb");
  if (!in) return Fail(Reason("cannot open", from));
  std::string bytes;
  char buf[8192];
  std::size_t n;
  while (bytes.size() <= kMaxKept && (n = std::fread(buf, 1, sizeof buf, in)) > 0) bytes.append(buf, n);
  // Going past the limit stops the loop and counts as a failure, so no truncated copy is written.
  const bool read = !std::ferror(in) && bytes.size() <= kMaxKept;
  std::fclose(in);
  if (!read) return Fail(Reason("cannot read whole", from));
  errno = 0;
  std::FILE* out = dos::fopen(to, "wb");
  if (!out) return Fail(Reason("cannot write", to));
  const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // Buffered bytes may fail only at fclose, which is tested first so that the file is closed even
  // after a short write.
  if (std::fclose(out) != 0 || !wrote) return Fail(Reason("cannot write", to));
  return {};
}
