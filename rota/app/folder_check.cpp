#include "rota/app/folder_check.h"

#include <string>

#include "RUNLIB/dialogs.h"
#include "RUNLIB/graph.h"
#include "platform/dos.h"
#include "platform/folder_lock.h"
#include "rota/core/own_files.h"
#include "rota/export/seam/output.h"

namespace {

// A save takes well under a second; a temporary this old has no writer,
// also not a program that takes no lock.
constexpr int kStaleAfterSeconds = 60;

}  // namespace

FolderHold::FolderHold() {
  switch (platform::lock_folder()) {
    case platform::FolderLock::alone:
      for (const std::string& name : dos::finish_interrupted_saves(OwnFileName)) {
        Messaggio("Salva", "File ripristinato:", name.c_str());
        finished_ = true;
      }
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
