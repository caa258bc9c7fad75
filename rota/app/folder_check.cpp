#include "rota/app/folder_check.h"

#include <strings.h>

#include <cctype>
#include <cstring>

#include "RUNLIB/dialogs.h"
#include "RUNLIB/graph.h"
#include "platform/dos.h"
#include "platform/folder_lock.h"
#include "rota/core/config_file.h"
#include "rota/core/state.h"
#include "rota/export/seam/output.h"

namespace {

// A save takes well under a second; a temporary this old has no writer,
// also not a program that takes no lock.
constexpr int kStaleAfterSeconds = 60;

bool Alnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

bool OwnFileName(const char* name) {
  if (strcasecmp(name, CONFIG_FILE) == 0) return true;
  bool month = false;
  for (const char* m : stm) month = month || strncasecmp(name, m, 3) == 0;
  if (!month) return false;
  const char* p = name + 3;
  if (*p == '-') ++p;
  const char* digits = p;
  while (*p >= '0' && *p <= '9') ++p;
  if (p == digits || *p++ != '.') return false;
  const std::size_t ext = std::strlen(p);
  if (ext < 1 || ext > 4) return false;
  for (; *p; ++p)
    if (!Alnum(*p)) return false;
  return true;
}

FolderHold::FolderHold() {
  switch (platform::lock_folder()) {
    case platform::FolderLock::alone:
      dos::remove_stale_temporaries(OwnFileName, kStaleAfterSeconds);
      rota_export::SweepCalendarLeftovers("");
      break;
    case platform::FolderLock::shared:
      if (!Domanda("Orsel \x8a gi\x85 aperto", "in questa cartella.", "Continuare ?")) {
        platform::unlock_folder();
        Exit();
      }
      break;
    case platform::FolderLock::none:
      break;
  }
}

FolderHold::~FolderHold() { platform::unlock_folder(); }
