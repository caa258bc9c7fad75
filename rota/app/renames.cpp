#include "rota/app/renames.h"

#include <algorithm>

#include "RUNLIB/dialogs.h"
#include "rota/app/absence_book.h"
#include "rota/app/app_state.h"
#include "rota/app/setup_dialog.h"
#include "rota/core/absences.h"

void AfterRenamedLines(const char* from, const char* to) {
  if (Domanda("Rinomina", "Salvare la", "configurazione ?") && SalvaConfig()) return;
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

void RenameBack(bool quiet) {
  if (app.renames.empty()) return;
  Result<AbsenceBook> read = AbsenceBook::Read(ABSENCE_FILE);
  if (!read) {
    if (!quiet) Messaggio("Assenze", "Impossibile leggere:", ABSENCE_FILE);
    return;
  }
  AbsenceBook& book = *read;
  int moved = 0;
  for (auto r = app.renames.rbegin(); r != app.renames.rend(); ++r) moved += book.Rename(r->to, r->from);
  app.renames.clear();
  if (moved == 0) return;
  if (!quiet)
    SaveFolderBook(book);
  else if (book.Rewritable())
    (void)book.Write(ABSENCE_FILE);
}
