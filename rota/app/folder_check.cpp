/*
 * The constructor locks the working folder, and the outcome decides the rest: alone, it finishes
 * interrupted saves; shared, it asks, and a No ends the program; with no lock, it goes on without
 * a word. Tidy relies on that outcome and does nothing unless the folder was held alone.
 */
#include "rota/app/folder_check.h"

#include <string>

#include "RUNLIB/dialogs.h"
#include "RUNLIB/graph.h"
#include "platform/dos.h"
#include "platform/folder_lock.h"
#include "rota/core/own_files.h"
#include "rota/export/seam/output.h"

FolderHold::FolderHold() {
  switch (platform::lock_folder(".", platform::LockRole::window, platform::WAIT_FOR_COMMAND_MS)) {
    case platform::FolderLock::alone:
      alone_ = true;
      for (const std::string& name : dos::finish_interrupted_saves(OwnFileName)) {
        Messaggio("Salva", "File ripristinato:", name.c_str());
        finished_ = true;
      }
      break;
    case platform::FolderLock::shared:
      if (platform::other_holder() == platform::LockRole::command_line
              ? !Domanda("Cartella in uso", "orsel-cli sta scrivendo", "qui: continuare ?")
              : !Domanda("Orsel \x8a gi\x85 aperto", "in questa cartella.", "Continuare ?")) {
        // Unlocked by hand, since the destructor does not run for an object whose constructor
        // never finished.
        platform::unlock_folder();
        Exit();
      }
      break;
    case platform::FolderLock::none:
      break;
  }
}

void FolderHold::Tidy() const {
  if (!alone_) return;
  dos::remove_stale_temporaries(OwnFileName, STALE_TEMPORARY_SECONDS);
  rota_export::SweepCalendarLeftovers("");
}

FolderHold::~FolderHold() { platform::unlock_folder(); }
