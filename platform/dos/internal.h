// What the DOS service files share: name lookup, the critical-error calls,
// the system calls behind the streams (where test failures are injected) and
// the text-mode line ends.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <string>

#include <sys/types.h>

#include "platform/dos.h"
#include "platform/dos/testing.h"

namespace dos::detail {

// ---- Names -------------------------------------------------------------------
// The path on disk for name: the name itself when it exists as given, else
// the entry of its folder that equals it without regard to case (the first
// in byte order when several do), else name unchanged.
std::string resolve(const char* name);
// "PRN" or "PRN:", in any case.
bool is_printer(const char* name);

// ---- Temporaries ---------------------------------------------------------------
// The mkstemp template of a write's temporary beside dir + base: a dot name
// that no search lists.
std::string temporary_template(const std::string& dir, const std::string& base);
// The name under which a save into a file with other hard links keeps the
// whole new contents until every name has them: dir + "." + base + ".whole".
std::string whole_copy_name(const std::string& dir, const std::string& base);
// The base name a whole copy was made for; empty when entry is none.
std::string whole_copy_base(const std::string& entry);
// What a whole copy holds: a first line naming the file it is for (device,
// inode), the length and a checksum of the new contents, then the contents.
// Only a copy whose line matches the file and its contents is ever used.
std::string whole_copy_bytes(dev_t dev, ino_t ino, const std::string& contents);
// The contents a whole copy holds for the file (dev, ino); false when the
// bytes are no whole copy of it.
bool whole_copy_contents(const std::string& bytes, dev_t dev, ino_t ino, std::string* contents);
// The base name a temporary entry of the folder was made for; empty when
// entry is no such temporary.
std::string temporary_base(const std::string& entry);

// ---- Critical errors -----------------------------------------------------------
enum class Access {
  read,    // EIO is a read fault
  write,   // EIO is a write fault
  create,  // as write, and a folder that refuses a new file is write protected
};
// The error code for a device-like errno, or -1 for an ordinary failure.
int critical_code(int err, Access access);
// After a failed call with errno err: true when the handler asks to try it
// again. Ordinary failures, and any failure with no handler installed, give
// false. errno is kept.
bool retry_disk(int err, Access access);
// The same for a device that is not a disk (bit 15 of ax set), with why it
// failed for device_trouble while the handler runs.
bool retry_device(int code, DeviceTrouble why = {});

// ---- System calls ----------------------------------------------------------------
// Each consults the injected failures first; read and write may pass fewer
// bytes than asked when a failure is due within them. -1 with errno on error.
bool injected(testing::Op op, std::size_t* len = nullptr);
ssize_t sys_read(int fd, void* buf, std::size_t len);
ssize_t sys_write(int fd, const void* buf, std::size_t len);
ssize_t sys_pwrite(int fd, const void* buf, std::size_t len, off_t at);  // the in-place copy

// Runs call until it succeeds, fails in an ordinary way, or the handler
// gives up; EINTR is retried silently.
template <class Call>
auto with_retry(Access access, Call call) {
  for (;;) {
    auto r = call();
    if (r >= 0) return r;
    if (errno == EINTR) continue;
    if (!retry_disk(errno, access)) return r;
  }
}

// Writes all of len bytes through sys_write with the retries above. false on
// failure, with errno.
bool write_all(int fd, const char* data, std::size_t len);

// The old file open as fd rewritten with data, flushed to disk and read
// back; false when any of it failed, with touched (when given) false only
// when not a byte had been written: the file is then as it was.
bool rewrite_in_place(int fd, const std::string& data, bool* touched = nullptr);

// ---- Text mode ---------------------------------------------------------------------
// Appends data to out with each '\n' written as CR LF.
void append_crlf(std::string& out, const char* data, std::size_t len);

// ---- Printer ------------------------------------------------------------------------
// A stream that collects what is written and hands it to the spooler on close.
std::FILE* open_printer(bool text);
// How long the spooler has after the last byte it took; < 0: the usual 20 s.
void set_spooler_time_limit_ms(long ms);

// ---- Heap ---------------------------------------------------------------------------
void reset_allocations();

}  // namespace dos::detail
