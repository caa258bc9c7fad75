#include "rota/app/renames.h"

#include <algorithm>

#include "RUNLIB/dialogs.h"
#include "rota/app/absence_book.h"
#include "rota/app/app_state.h"
#include "rota/app/history.h"
#include "rota/app/rules_file.h"
#include "rota/app/setup_dialog.h"
#include "rota/core/absences.h"
#include "rota/core/config_file.h"

void AfterRenamedLines(const char* from, const char* to) {
  if (Domanda("Rinomina", "Salvare la", "configurazione ?")) {
    // The configuration saved here is the rename's: its undo takes it back.
    NoteFileChange(CONFIG_FILE);
    if (SalvaConfig()) return;
  }
  // A name renamed again keeps the name the file holds.
  std::vector<Rename>& kept = app.renames;
  const auto again = std::find_if(kept.begin(), kept.end(), [from](const Rename& r) { return r.to == from; });
  if (again == kept.end()) {
    kept.push_back({from, to});
  } else if (again->from == to) {
    kept.erase(again);
  } else {
    again->to = to;
  }
}

void ConfigurationSaved() { app.renames.clear(); }

namespace {

// The renames taken back in one of the files beside the month (an
// AbsenceBook or TeamRules), saved as the window saves it.
template <class File>
void RenameBackIn(const char* name, const char* title, bool quiet, bool (*save)(const File&)) {
  Result<File> read = File::Read(name);
  if (!read) {
    if (!quiet) Messaggio(title, "Impossibile leggere:", name);
    return;
  }
  File& file = *read;
  int moved = 0;
  for (auto r = app.renames.rbegin(); r != app.renames.rend(); ++r) moved += file.Rename(r->to, r->from);
  if (moved == 0) return;
  if (!quiet)
    save(file);
  else if (file.Rewritable())
    (void)file.Write(name);
}

}  // namespace

void RenameBack(bool quiet) {
  if (app.renames.empty()) return;
  RenameBackIn<AbsenceBook>(ABSENCE_FILE, "Assenze", quiet, SaveFolderBook);
  RenameBackIn<TeamRules>(RULES_FILE, "Regole", quiet, SaveFolderRules);
  app.renames.clear();
}
