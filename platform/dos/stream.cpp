// C file streams (fopen, fprintf, fscanf, fgets and the rest) with text
// mode, DOS names and crash-safe writes, on glibc's cookie streams.
//
// A file opened for writing goes to a temporary in the same folder (a dot
// name, which no search lists); only a close after a clean write, flush and
// sync renames it over the old file. Any failure on the way removes the
// temporary and leaves the old file as it was. A symbolic link is followed:
// the file it ends at is the one written, in its own folder, and the link
// stays. Only normal files are opened: a folder, pipe, device or socket is
// neither read (a pipe would block) nor written.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/dos.h"
#include "platform/dos/internal.h"

namespace dos {
namespace {

using detail::Access;
using detail::with_retry;
using testing::Op;

constexpr char kCtrlZ = 0x1A;

struct Mode {
  bool write = false;
  bool text = true;
};

// "r" "w" with an optional "t" or "b"; appending and updating are refused.
bool parse_mode(const char* mode, Mode* m) {
  if (mode == nullptr || (mode[0] != 'r' && mode[0] != 'w')) return false;
  m->write = mode[0] == 'w';
  for (const char* c = mode + 1; *c != '\0'; ++c) {
    if (*c == 'b')
      m->text = false;
    else if (*c != 't')
      return false;
  }
  return true;
}

struct File {
  int fd = -1;
  bool writing = false;
  bool text = true;
  bool failed = false;  // a write went wrong: the close must not publish
  std::string target;   // writing: the name to take on close (a link's end)
  std::string temp;     // writing: the temporary written
  std::string copy;     // what the temporary holds, to write it again after a failed sync
  bool in_place = false;  // the old file has other hard links: copy into it on close
  dev_t dev = 0;          // the old file, to check that the copy goes into it
  ino_t ino = 0;

  // Reading: raw bytes from disk ahead of what was handed out.
  char raw[4096];
  std::size_t raw_pos = 0, raw_len = 0;
  bool at_end = false;      // end of file, Ctrl-Z or a read error
  bool read_error = false;
  bool ctrl_z = false;      // a Ctrl-Z ended the text
  off64_t pos = 0;          // bytes handed out or taken since the start

  ~File() {
    if (fd >= 0) ::close(fd);
  }
};

// The next raw byte, or -1 at the end. A read error ends the stream too.
int peek(File& f) {
  if (f.raw_pos == f.raw_len) {
    if (f.at_end) return -1;
    ssize_t n = with_retry(Access::read, [&] { return detail::sys_read(f.fd, f.raw, sizeof f.raw); });
    if (n <= 0) {
      f.at_end = true;
      f.read_error = n < 0;
      return -1;
    }
    f.raw_pos = 0;
    f.raw_len = static_cast<std::size_t>(n);
  }
  return static_cast<unsigned char>(f.raw[f.raw_pos]);
}

ssize_t read_text(File& f, char* buf, std::size_t size) {
  std::size_t out = 0;
  while (out < size) {
    int c = peek(f);
    if (c < 0) break;
    // Bytes that are neither CR nor Ctrl-Z go over as one run.
    std::size_t run = 0;
    const std::size_t most = std::min(size - out, f.raw_len - f.raw_pos);
    while (run < most && f.raw[f.raw_pos + run] != '\r' && f.raw[f.raw_pos + run] != kCtrlZ) ++run;
    if (run > 0) {
      std::memcpy(buf + out, f.raw + f.raw_pos, run);
      out += run;
      f.raw_pos += run;
      continue;
    }
    if (c == kCtrlZ) {
      f.at_end = true;
      f.ctrl_z = true;
      f.raw_pos = f.raw_len;
      break;
    }
    ++f.raw_pos;
    if (c == '\r' && peek(f) == '\n') {
      ++f.raw_pos;
      c = '\n';
    }
    buf[out++] = static_cast<char>(c);
  }
  if (out == 0 && f.read_error) return -1;
  return static_cast<ssize_t>(out);
}

ssize_t cookie_read(void* cookie, char* buf, std::size_t size) {
  File& f = *static_cast<File*>(cookie);
  ssize_t n;
  if (f.text) {
    n = read_text(f, buf, size);
  } else {
    n = with_retry(Access::read, [&] { return detail::sys_read(f.fd, buf, size); });
  }
  if (n > 0) f.pos += n;
  return n;
}

// A failed write gives 0, as glibc asks of cookie streams: a negative
// count runs its arithmetic for large writes past the caller's data.
ssize_t cookie_write(void* cookie, const char* buf, std::size_t size) {
  File& f = *static_cast<File*>(cookie);
  if (f.failed) return 0;
  const char* data = buf;
  std::size_t len = size;
  std::string out;
  if (f.text) {
    detail::append_crlf(out, buf, size);
    data = out.data();
    len = out.size();
  }
  if (!detail::write_all(f.fd, data, len)) {
    // Once a write is lost the file is: later writes go nowhere, without
    // asking the user again, and the close reports the failure.
    f.failed = true;
    return 0;
  }
  f.copy.append(data, len);
  f.pos += static_cast<off64_t>(size);
  return static_cast<ssize_t>(size);
}

// Back to the start, for rewind; staying where the stream is, for ftell and
// stdio's own bookkeeping. Anything else is refused.
int cookie_seek(void* cookie, off64_t* offset, int whence) {
  File& f = *static_cast<File*>(cookie);
  if (!f.writing && whence == SEEK_SET && *offset == 0) {
    if (::lseek(f.fd, 0, SEEK_SET) != 0) return -1;
    f.raw_pos = f.raw_len = 0;
    f.at_end = f.read_error = false;
    f.pos = 0;
    return 0;
  }
  if ((whence == SEEK_CUR && *offset == 0) || (whence == SEEK_SET && *offset == f.pos)) {
    *offset = f.pos;
    return 0;
  }
  errno = EINVAL;
  return -1;
}

bool sync(File& f) {
  for (;;) {
    if ((detail::injected(Op::sync) ? -1 : ::fsync(f.fd)) == 0) return true;
    if (errno == EINTR) continue;
    if (!detail::retry_disk(errno, Access::write)) return false;
    // A failed fsync may drop the pages it could not write, and the next one
    // would not notice: the retry writes the whole file again.
    if (::ftruncate(f.fd, 0) != 0 || ::lseek(f.fd, 0, SEEK_SET) != 0 ||
        !detail::write_all(f.fd, f.copy.data(), f.copy.size()))
      return false;
  }
}

// The old file of a save into a file with other hard links, open for the
// copy: -1 when its name no longer has that file.
int open_old_file(const File& f) {
  const int fd = ::open(f.target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == f.dev && st.st_ino == f.ino) return fd;
  ::close(fd);
  return -1;
}

void sync_folder(const std::string& path) {
  std::size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

int rename_call(const std::string& from, const std::string& to) {
  return with_retry(Access::write, [&] {
    return detail::injected(Op::rename) ? -1 : ::rename(from.c_str(), to.c_str());
  });
}

// The whole new contents, marked as the copy for the old file (dev, ino),
// under the name whole, on disk before the copy into the old file starts.
bool keep_whole_copy(const File& f, const std::string& dir, const std::string& whole) {
  const std::string base = f.target.substr(dir.size());
  std::string temp;
  const int fd = with_retry(Access::create, [&] {
    temp = detail::temporary_template(dir, base);
    return ::mkostemp(temp.data(), O_CLOEXEC);
  });
  if (fd < 0) return false;
  const std::string bytes = detail::whole_copy_bytes(f.dev, f.ino, f.copy);
  bool ok = detail::write_all(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && rename_call(temp, whole) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

// The new contents whole on disk in the temporary, closed.
bool finish_temporary(File& f) {
  // Code page 437 text that would read as UTF-8 ends with the mark that
  // says it is not (platform/cp437.h).
  if (f.text && platform::text_needs_ctrl_z(f.copy)) {
    if (!detail::write_all(f.fd, &kCtrlZ, 1)) return false;
    f.copy += kCtrlZ;
  }
  if (!sync(f)) return false;
  int fd = f.fd;
  f.fd = -1;
  return ::close(fd) == 0 || errno == EINTR;
}

// The temporary's contents under the file's name.
bool publish(File& f) {
  if (f.in_place) {
    // A file with other hard links is rewritten in place, so that every
    // name sees the new contents. They take a name of their own first,
    // marked for that file: a kill during the copy leaves them for the
    // next start to finish (finish_interrupted_saves), and so does a copy
    // that fails.
    if (const int fd = open_old_file(f); fd >= 0) {
      const std::size_t slash = f.target.rfind('/');
      const std::string dir = slash == std::string::npos ? "" : f.target.substr(0, slash + 1);
      const std::string whole = detail::whole_copy_name(dir, f.target.substr(dir.size()));
      if (!keep_whole_copy(f, dir, whole)) {
        ::close(fd);
        return false;  // the close removes the temporary
      }
      ::unlink(f.temp.c_str());
      f.temp.clear();
      sync_folder(f.target);
      bool touched = false;
      const bool copied = detail::rewrite_in_place(fd, f.copy, &touched);
      ::close(fd);
      if (copied || !touched) ::unlink(whole.c_str());
      return copied;
    }
    // A new file under the name: the rename puts ours there.
  }
  if (rename_call(f.temp, f.target) != 0) return false;
  // The new name must survive a crash too; failing here loses nothing.
  sync_folder(f.target);
  return true;
}

// The writes of an open stage, in the order they were closed: a file whole
// in its temporary, or an action of a caller's.
struct Staged {
  std::unique_ptr<File> file;
  std::function<bool()> commit;
  std::function<void()> drop;
};
bool staging = false;
std::vector<Staged>& stage() {
  static std::vector<Staged> s;
  return s;
}

void drop(Staged& w) {
  if (w.file && !w.file->temp.empty()) ::unlink(w.file->temp.c_str());
  if (w.drop) w.drop();
}

int cookie_close(void* cookie) {
  std::unique_ptr<File> f(static_cast<File*>(cookie));
  bool ok = true;
  if (f->writing) {
    ok = !f->failed && finish_temporary(*f);
    if (ok && staging) {
      stage().push_back({std::move(f), nullptr, nullptr});
      return 0;
    }
    ok = ok && publish(*f);
    if (!ok && !f->temp.empty()) ::unlink(f->temp.c_str());
  }
  return ok ? 0 : -1;
}

constexpr cookie_io_functions_t kFileIo = {cookie_read, cookie_write, cookie_seek, cookie_close};

int open_call(const char* path, int flags, Access access) {
  return with_retry(access, [&] {
    return detail::injected(Op::open) ? -1 : ::open(path, flags | O_CLOEXEC, 0666);
  });
}

std::FILE* wrap(File* f, const char* mode) {
  std::FILE* s = ::fopencookie(f, mode, kFileIo);
  if (s == nullptr) {
    if (f->writing) ::unlink(f->temp.c_str());
    delete f;
  }
  return s;
}

// Opening anything but a normal file is refused without touching it.
std::FILE* not_a_file(const struct stat& st) {
  errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  return nullptr;
}

File* open_for_reading(const std::string& path, bool text) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    not_a_file(st);
    return nullptr;
  }
  // Without blocking, should a pipe take the name meanwhile.
  int fd = open_call(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY, Access::read);
  if (fd < 0) return nullptr;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    not_a_file(st);
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  File* f = new File;
  f->fd = fd;
  f->text = text;
  return f;
}

std::FILE* open_read(const std::string& path, bool text) {
  File* f = open_for_reading(path, text);
  return f ? wrap(f, "r") : nullptr;
}

// The name a path stands for: symbolic links followed to where they end,
// which may not exist yet (a save then creates it there). Empty, with errno,
// for a loop or a link too long to follow.
std::string follow_links(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    char to[PATH_MAX];
    ssize_t n = ::readlink(path.c_str(), to, sizeof to);
    if (n <= 0) return path;  // no link (or nothing there yet)
    if (n == sizeof to) {
      errno = ENAMETOOLONG;
      return {};
    }
    std::string next(to, static_cast<std::size_t>(n));
    std::size_t slash = path.rfind('/');
    if (next[0] != '/' && slash != std::string::npos) next = path.substr(0, slash + 1) + next;
    path = next;
  }
  errno = ELOOP;
  return {};
}

mode_t new_file_mode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The old file's owner and group where the process may give them (root
// may; a member of the file's group may give it the group), then its mode,
// as a change of owner clears the set-id bits.
void keep_owner_and_mode(int fd, const struct stat& st) {
  if (::fchown(fd, st.st_uid, st.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
    // The new file stays the process's own, as any file it creates.
  }
  ::fchmod(fd, st.st_mode & 07777);
}

std::FILE* open_write(const std::string& name, bool text) {
  const std::string path = follow_links(name);
  if (path.empty()) return nullptr;
  struct stat st;
  const bool existing = ::stat(path.c_str(), &st) == 0;
  if (existing && !S_ISREG(st.st_mode)) return not_a_file(st);
  // A read-only file stays as it is: it is never opened for writing.
  if (existing && with_retry(Access::write, [&] {
        return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS);
      }) != 0)
    return nullptr;
  File* f = new File;
  f->writing = true;
  f->text = text;
  std::size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::string base = path.substr(dir.size());
  f->fd = with_retry(Access::create, [&] {
    f->temp = detail::temporary_template(dir, base);
    return detail::injected(Op::open) ? -1 : ::mkostemp(f->temp.data(), O_CLOEXEC);
  });
  if (f->fd < 0) {
    delete f;
    return nullptr;
  }
  f->target = path;
  if (existing) {
    keep_owner_and_mode(f->fd, st);
    f->in_place = st.st_nlink > 1;
    f->dev = st.st_dev;
    f->ino = st.st_ino;
  } else {
    ::fchmod(f->fd, new_file_mode());
  }
  return wrap(f, "w");
}

}  // namespace

bool read_text(const char* name, std::size_t limit, std::string* text, bool* ended_by_ctrl_z) {
  text->clear();
  *ended_by_ctrl_z = false;
  if (name == nullptr || detail::is_printer(name)) {
    errno = EACCES;
    return false;
  }
  File* f = open_for_reading(detail::resolve(name), true);
  if (f == nullptr) return false;
  char buf[16384];
  ssize_t n = 0;
  while (text->size() < limit && (n = read_text(*f, buf, std::min(sizeof buf, limit - text->size()))) > 0)
    text->append(buf, static_cast<std::size_t>(n));
  const bool ok = n >= 0;
  *ended_by_ctrl_z = f->ctrl_z;
  delete f;
  return ok;
}

void stage_writes() {
  drop_writes();
  staging = true;
}

void stage_action(const std::function<bool()>& commit, const std::function<void()>& drop) {
  if (!staging) {
    commit();
    return;
  }
  stage().push_back({nullptr, commit, drop});
}

bool commit_writes(std::string* failed) {
  staging = false;
  std::vector<Staged> all = std::move(stage());
  stage().clear();
  for (std::size_t i = 0; i < all.size(); ++i) {
    Staged& w = all[i];
    const bool ok = w.file ? publish(*w.file) : w.commit();
    if (ok) continue;
    const int err = errno;
    if (failed) *failed = w.file ? w.file->target : std::string();
    if (w.file && !w.file->temp.empty()) ::unlink(w.file->temp.c_str());
    for (std::size_t j = i + 1; j < all.size(); ++j) drop(all[j]);
    errno = err;
    return false;
  }
  return true;
}

int drop_writes() {
  staging = false;
  const int n = static_cast<int>(stage().size());
  for (Staged& w : stage()) drop(w);
  stage().clear();
  return n;
}

std::string text_file_bytes(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16 + 1);
  detail::append_crlf(out, text.data(), text.size());
  // As a text file written ends (finish_temporary).
  if (platform::text_needs_ctrl_z(out)) out += kCtrlZ;
  return out;
}

namespace detail {

bool rewrite_in_place(int fd, const std::string& data, bool* touched) {
  for (std::size_t done = 0; done < data.size();) {
    ssize_t n = with_retry(Access::write, [&] {
      return sys_pwrite(fd, data.data() + done, data.size() - done, static_cast<off_t>(done));
    });
    if (n <= 0) return false;
    if (touched) *touched = true;
    done += static_cast<std::size_t>(n);
  }
  if (touched) *touched = true;
  if (::ftruncate(fd, static_cast<off_t>(data.size())) != 0 || ::fsync(fd) != 0) return false;
  // Read back before the whole copy goes.
  std::string back(data.size() + 1, '\0');
  std::size_t got = 0;
  for (;;) {
    ssize_t n = ::pread(fd, back.data() + got, back.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0 || (got += static_cast<std::size_t>(n)) == back.size()) break;
  }
  return got == data.size() && back.compare(0, got, data) == 0;
}

}  // namespace detail

std::FILE* fopen(const char* name, const char* mode) {
  Mode m;
  if (name == nullptr || !parse_mode(mode, &m)) {
    errno = EINVAL;
    return nullptr;
  }
  if (detail::is_printer(name)) {
    if (m.write) return detail::open_printer(m.text);
    errno = EACCES;
    return nullptr;
  }
  std::string path = detail::resolve(name);
  return m.write ? open_write(path, m.text) : open_read(path, m.text);
}

}  // namespace dos
