#include "rota/cli/session.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/cp437.h"
#include "platform/dos.h"
#include "platform/folder_lock.h"
#include "rota/cli/command.h"
#include "rota/core/own_files.h"

void AddOpenWindowFlag(CLI::App* sub, bool& even_if_open) {
  sub->add_flag("--even-if-open", even_if_open,
                "Go on while Orsel is open in this folder (its next save may replace what this writes)");
}

bool HoldFolder(bool even_if_open) {
  const platform::FolderLock held = platform::lock_folder();
  if (held == platform::FolderLock::shared && !even_if_open) {
    platform::unlock_folder();
    std::fputs(platform::cp437_to_utf8("orsel-cli: Orsel \x8a aperto in questa cartella; nothing was done "
                                       "(--even-if-open goes on anyway)\n")
                   .c_str(),
               stderr);
    return false;
  }
  platform::keep_folder_lock_across_exec();
  if (held == platform::FolderLock::alone)
    for (const std::string& name : dos::finish_interrupted_saves(OwnFileName))
      std::fprintf(stderr, "orsel-cli: %s: a save cut off was finished\n", platform::cp437_to_utf8(name).c_str());
  return true;
}

int EndOutput(int code) {
  errno = 0;
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return code;
  const int err = errno ? errno : EIO;
  std::fprintf(stderr, "orsel-cli: write error: %s\n", std::strerror(err));
  return EXIT_FAILED;
}
