/*
 * Guards a command's writes at both ends. HoldFolders locks the folders first, and tidies each one
 * it has alone; EndOutput later decides whether the staged files are put in place or dropped.
 * Standard output is flushed before that decision, because a failed flush must still be able to
 * drop the files.
 */
#include "rota/cli/session.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/cp437.h"
#include "platform/dos.h"
#include "platform/folder_lock.h"
#include "rota/cli/command.h"
#include "rota/core/own_files.h"
#include "rota/export/seam/output.h"

namespace {

void Refuse(const std::string& dir) {
  const std::string where = dir == "." ? "" : platform::cp437_to_utf8(dir) + ": ";
  // Held in CP437, where \x8a is è, and converted when printed.
  const char* who = platform::other_holder(dir) == platform::LockRole::command_line
                        ? "un altro orsel-cli sta scrivendo in questa cartella"
                        : "Orsel \x8a aperto in questa cartella";
  std::fprintf(stderr, "orsel-cli: %s%s; nothing was done (--even-if-open goes on anyway)\n", where.c_str(),
               platform::cp437_to_utf8(who).c_str());
}

// What a command alone in its folder tidies first.
void Tidy(const std::string& dir) {
  const std::string at = dir == "." ? "" : dir;
  for (const std::string& name : dos::finish_interrupted_saves(OwnFileName, at))
    std::fprintf(stderr, "orsel-cli: %s: a save cut off was finished\n", platform::cp437_to_utf8(name).c_str());
  dos::remove_stale_temporaries(OwnFileName, STALE_TEMPORARY_SECONDS, at);
  rota_export::SweepCalendarLeftovers(at);
}

}  // namespace

void AddOpenWindowFlag(CLI::App* sub, bool& even_if_open) {
  sub->add_flag("--even-if-open", even_if_open,
                "Go on while Orsel is open in this folder (its next save may replace what this writes), or another "
                "orsel-cli writes there");
}

std::string FolderOf(const std::string& path) {
  // "out/a.csv" gives "out", "/a.csv" gives "/" and "a.csv" gives ".".
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool HoldFolders(const std::vector<std::string>& dirs, bool even_if_open) {
  for (const std::string& dir : dirs) {
    const platform::FolderLock held =
        platform::lock_folder(dir, platform::LockRole::command_line, platform::WAIT_FOR_COMMAND_MS);
    // With even_if_open a shared folder is used as it is, without tidying.
    if (held == platform::FolderLock::shared && !even_if_open) {
      Refuse(dir);
      platform::unlock_folder();
      return false;
    }
    // Only when alone: another program's save still under way could be taken for one cut off.
    if (held == platform::FolderLock::alone) Tidy(dir);
  }
  platform::keep_folder_lock_across_exec();
  return true;
}

int EndOutput(int code) {
  // Cleared so that an old errno is not reported. The stream's error flag may date from an earlier
  // write and leave errno at 0; EIO then stands in.
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    const int err = errno ? errno : EIO;
    // The count of dropped files decides whether the message may say that nothing was written.
    const bool dropped = dos::drop_writes() > 0;
    std::fprintf(stderr, "orsel-cli: write error: %s%s\n", std::strerror(err), dropped ? "; nothing was written" : "");
    return EXIT_FAILED;
  }
  // A failed command writes nothing; a command told puts its files in place.
  if (code == EXIT_FAILED || code == EXIT_USAGE) {
    dos::drop_writes();
    return code;
  }
  std::string failed;
  errno = 0;
  if (!dos::commit_writes(&failed)) {
    const int err = errno ? errno : EIO;
    std::fprintf(stderr, "orsel-cli: cannot write %s: %s\n", failed.empty() ? "the calendars" : failed.c_str(),
                 std::strerror(err));
    return EXIT_FAILED;
  }
  return code;
}
