#include "rota/export/seam/output.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/dos.h"
#include "platform/helper_program.h"
#include "rota/core/month_file.h"

namespace rota_export {
namespace {

namespace fs = std::filesystem;

Failure SystemFailure(const std::string& what, int err) { return Fail(what + ": " + std::strerror(err ? err : EIO)); }

struct Place {
  std::string dir;  // "" or ending in '/'
  std::string base;
};

Place Split(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

std::string Base(const std::string& path) { return Split(path).base; }

bool EndsWithNoCase(const std::string& s, const char* tail) {
  const std::size_t n = std::strlen(tail);
  return s.size() >= n && strcasecmp(s.c_str() + s.size() - n, tail) == 0;
}

// The program's own files, by name: the month files and their backups and
// recovery copies (kept and set aside), the configuration, the help texts,
// the absences and rules files, and the hidden files of its saves.
bool ProgramFileName(const std::string& base) {
  for (const char* name : {"Orsel.Cfg", "Orsel.hlp", "Orsel.inf", "Assenze.txt", "Regole.txt"})
    if (strcasecmp(base.c_str(), name) == 0) return true;
  for (const char* ext : {".ORS", ".BAK", ".REC", ".RE~"})
    if (EndsWithNoCase(base, ext)) return true;
  return dos::reserved_name(base.c_str()) != 0;
}

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir.empty() ? "." : dir.c_str()), ::closedir);
  if (!d) return names;
  while (const dirent* e = ::readdir(d.get()))
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
  return names;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

void SyncFolder(const std::string& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A calendar's largest size: a worker's month is a few kilobytes.
constexpr std::size_t kMostCalendar = 1u << 24;

// The name of a calendar of ours: "007-Name.ics", a plain name.
bool CalendarName(const std::string& name) {
  if (name.size() < 9 || name[3] != '-' || !EndsWithNoCase(name, ".ics")) return false;
  for (int i = 0; i < 3; ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}

bool CalendarBytes(const std::string& text) {
  return text.size() <= kMostCalendar && text.rfind("BEGIN:VCALENDAR", 0) == 0 &&
         text.find("\nPRODID:-//Orsel//Turni//IT") != std::string::npos;
}

// A calendar an export of ours wrote: a regular file with a calendar's name
// that reads as our calendar. Gives its bytes.
bool OurCalendar(const std::string& dir, const std::string& name, std::string* bytes) {
  if (!CalendarName(name)) return false;
  const std::string path = dir + "/" + name;
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > kMostCalendar)
    return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  std::string text(static_cast<std::size_t>(st.st_size), '\0');
  const std::size_t n = std::fread(text.data(), 1, text.size(), f);
  std::fclose(f);
  text.resize(n);
  if (!CalendarBytes(text)) return false;
  *bytes = std::move(text);
  return true;
}

// A name that stays where it is put: no folder, no dot in front, no
// control character.
bool PlainName(const std::string& name) {
  if (name.empty() || name.size() > 255 || name[0] == '.') return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F || c == '/') return false;
  return true;
}

// The files of folder dir when all are our calendars; else the first that
// is not, in *stranger.
std::vector<NamedBytes> CalendarsIn(const std::string& dir, std::string* stranger) {
  std::vector<NamedBytes> files;
  for (const std::string& name : Entries(dir)) {
    std::string bytes;
    if (!OurCalendar(dir, name, &bytes)) {
      *stranger = name;
      return {};
    }
    files.push_back({name, std::move(bytes)});
  }
  return files;
}

// Removes the calendars of folder dir, then the folder; anything else in
// it keeps the folder.
void RemoveCalendarFolder(const std::string& dir) {
  for (const std::string& name : Entries(dir)) {
    std::string bytes;
    if (OurCalendar(dir, name, &bytes)) ::unlink((dir + "/" + name).c_str());
  }
  ::rmdir(dir.c_str());
}

// Where a folder's hidden companions are: ".Dic2026-ICS.new.XXXXXX" while
// it is written, ".Dic2026-ICS.old.XXXXXX" for the old one in a two-step swap.
std::string Companion(const Place& p, const char* role) { return p.dir + "." + p.base + "." + role + ".XXXXXX"; }

// The new folder takes the old one's place, in one step where the file
// system can, else in two, putting the old one back if the second fails.
// Gives where the old folder now is, or "" with errno.
std::string Swap(const std::string& fresh, const std::string& target, const Place& p) {
  if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) return fresh;
  if (errno != EINVAL && errno != ENOSYS) return {};
  std::string aside = Companion(p, "old");
  if (::mkdtemp(aside.data()) == nullptr) return {};
  // Onto the empty folder just made: the old one cannot land anywhere else.
  if (::rename(target.c_str(), aside.c_str()) != 0) {
    const int err = errno;
    ::rmdir(aside.c_str());
    errno = err;
    return {};
  }
  SyncFolder(p.dir);
  if (::rename(fresh.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::rename(aside.c_str(), target.c_str());
    errno = err;
    return {};
  }
  return aside;
}


// Nothing can stand in the way inside the new folder and nobody looks there
// yet: the files are written straight, their writeback is started for all
// at once, and each is on disk before the folder takes its place. A failure
// names the file as it will be seen, in the folder shown.
Status WriteInto(const std::string& dir, const std::string& shown, const std::vector<NamedBytes>& files) {
  std::vector<int> fds;
  Status status;
  for (const NamedBytes& f : files) {
    const int fd = ::open((dir + "/" + f.name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) fds.push_back(fd);
    if (fd < 0 || !platform::write_whole(fd, f.bytes)) {
      status = SystemFailure(shown + "/" + f.name, errno);
      break;
    }
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  }
  for (int fd : fds) {
    if (status && ::fsync(fd) != 0) status = SystemFailure(shown, errno);
    ::close(fd);
  }
  return status;
}

}  // namespace

Status CheckAnswer(Format f, const std::vector<NamedBytes>& files, int workers) {
  auto refused = [](const std::string& why) { return Fail("the export helper's answer " + why + ": nothing of it is written"); };
  for (const NamedBytes& file : files)
    if (!PlainName(file.name)) return refused("names a file outside its folder");
  if (!IsFolder(f)) {
    if (files.size() != 1) return refused("is not one file");
    const std::string& bytes = files.front().bytes;
    if (bytes.empty() || bytes.rfind(RowOf(f).start, 0) != 0) return refused(std::string("is no ") + NameOf(f) + " file");
    return {};
  }
  std::vector<bool> row(static_cast<std::size_t>(std::max(workers, 0)), false);
  std::vector<std::string> names;
  for (const NamedBytes& file : files) {
    if (!CalendarName(file.name) || !CalendarBytes(file.bytes)) return refused("holds " + file.name + ", no calendar");
    names.push_back(file.name);
    const int r = std::atoi(file.name.substr(0, 3).c_str());
    if (r >= 1 && r <= workers) row[static_cast<std::size_t>(r - 1)] = true;
  }
  std::sort(names.begin(), names.end());
  if (std::adjacent_find(names.begin(), names.end()) != names.end()) return refused("names a calendar twice");
  for (std::size_t r = 0; r < row.size(); ++r)
    if (!row[r]) return refused("lacks the calendar of worker " + std::to_string(r + 1));
  return {};
}

Status MayWrite(const std::string& path, const std::string& month_file) {
  const std::string name = dos::name_on_disk(path.c_str());
  auto refused = [&path](const std::string& what) {
    return Fail(path + " is " + what + "a file Orsel reads: an export never writes there");
  };
  if (ProgramFileName(Base(name))) return refused("");
  std::error_code ec;
  const fs::path real = fs::weakly_canonical(name, ec);
  if (!ec && ProgramFileName(real.filename().string())) return refused("a link to " + real.string() + ", ");
  struct stat target;
  if (::stat(name.c_str(), &target) != 0) return {};
  struct stat st;
  if (!month_file.empty() && ::stat(dos::name_on_disk(month_file.c_str()).c_str(), &st) == 0 && SameFile(st, target))
    return refused("the month file " + month_file + ", ");
  // A month file of any folder, whatever its name: what it holds says so.
  if (S_ISREG(target.st_mode) && ReadMonthFile(name.c_str()).ok()) return refused("a month file, ");
  // Another name of one of the program's files of its folder, of the
  // working one or of the month's (a hard link, a link by another name).
  const std::string month_dir = month_file.empty() ? std::string() : Split(dos::name_on_disk(month_file.c_str())).dir;
  for (const std::string& dir : {Split(name).dir, std::string(), month_dir})
    for (const std::string& entry : Entries(dir))
      if (ProgramFileName(entry) && ::stat((dir + entry).c_str(), &st) == 0 && SameFile(st, target))
        return refused("another name of " + dir + entry + ", ");
  return {};
}

Status WriteFile(const std::string& path, const std::string& bytes) {
  errno = 0;
  std::FILE* f = dos::fopen(path.c_str(), "wb");
  if (f == nullptr) return SystemFailure(path, errno);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The close publishes the file; it fails when a write or the rename did.
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed) return SystemFailure(path, errno);
  return {};
}

bool OutputExists(Format f, const std::string& path) {
  if (!IsFolder(f)) return dos::exists(path.c_str()) != 0;
  struct stat st;
  return ::lstat(dos::name_on_disk(path.c_str()).c_str(), &st) == 0 && (S_ISDIR(st.st_mode) || S_ISLNK(st.st_mode));
}

Result<std::vector<NamedBytes>> OurCalendars(const std::string& path) {
  const std::string name = dos::name_on_disk(path.c_str());
  struct stat st;
  if (::lstat(name.c_str(), &st) != 0) {
    if (errno == ENOENT) return std::vector<NamedBytes>{};
    return SystemFailure(path, errno);
  }
  if (S_ISLNK(st.st_mode)) return Fail(path + " is a link: an export never writes through one into a folder");
  if (!S_ISDIR(st.st_mode)) return Fail(path + " is not a folder");
  std::string stranger;
  std::vector<NamedBytes> files = CalendarsIn(name, &stranger);
  if (!stranger.empty())
    return Fail(path + " holds " + stranger + ", which is not a calendar of ours: the folder is left as it is");
  return files;
}

Status WriteFolder(const std::string& path, const std::vector<NamedBytes>& files) {
  Result<std::vector<NamedBytes>> old = OurCalendars(path);
  if (!old) return old.failure();
  const std::string target = dos::name_on_disk(path.c_str());
  struct stat st;
  const bool existing = ::lstat(target.c_str(), &st) == 0;
  const Place p = Split(target);
  std::string fresh = Companion(p, "new");
  if (::mkdtemp(fresh.data()) == nullptr) return SystemFailure(path, errno);
  if (existing) {
    ::chmod(fresh.c_str(), st.st_mode & 07777);
    if (::chown(fresh.c_str(), st.st_uid, st.st_gid) != 0) {
      // Only a privileged process may give a folder away; ours is fine.
    }
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(fresh.c_str(), 0777 & ~mask);
  }
  if (Status written = WriteInto(fresh, path, files); !written) {
    RemoveCalendarFolder(fresh);
    return written;
  }
  SyncFolder(fresh);
  // The new folder takes the old one's place now, or at the commit of the
  // writes staged (platform/dos.h).
  const auto swap_error = std::make_shared<int>(0);
  auto swap_in = [fresh, target, p, existing, swap_error] {
    std::string old_place;
    if (existing) {
      old_place = Swap(fresh, target, p);
    } else if (::rename(fresh.c_str(), target.c_str()) == 0) {
      old_place = fresh;  // nothing is left there
    }
    if (old_place.empty()) {
      const int err = errno;
      RemoveCalendarFolder(fresh);
      errno = err;
      *swap_error = err ? err : EIO;
      return false;
    }
    SyncFolder(p.dir);
    if (existing) RemoveCalendarFolder(old_place);
    return true;
  };
  dos::stage_action(swap_in, [fresh] { RemoveCalendarFolder(fresh); });
  if (*swap_error != 0) return SystemFailure(path, *swap_error);
  return {};
}

void SweepCalendarLeftovers(const std::string& dir) {
  const std::string d = dir.empty() || dir.back() == '/' ? dir : dir + "/";
  bool changed = false;
  for (const std::string& entry : Entries(d)) {
    // ".NAME.ROLE.XXXXXX"
    if (entry.size() < 13 || entry[0] != '.' || entry[entry.size() - 7] != '.') continue;
    const std::string rest = entry.substr(1, entry.size() - 8);
    const bool old = EndsWithNoCase(rest, ".old");
    if (!old && !EndsWithNoCase(rest, ".new")) continue;
    const std::string shown = d + rest.substr(0, rest.size() - 4);
    const std::string hidden = d + entry;
    struct stat st;
    if (!EndsWithNoCase(shown, "-ICS") || ::lstat(hidden.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
    std::string stranger;
    CalendarsIn(hidden, &stranger);
    if (!stranger.empty()) continue;
    changed = true;
    if (old && ::lstat(shown.c_str(), &st) != 0 && errno == ENOENT && ::rename(hidden.c_str(), shown.c_str()) == 0)
      continue;
    RemoveCalendarFolder(hidden);
  }
  // Every command passes here: a folder left as it was needs no flush.
  if (changed) SyncFolder(d);
}

}  // namespace rota_export
