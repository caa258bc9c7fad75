#include "rota/app/beside_month.h"

#include <string>

#include "RUNLIB/errors.h"
#include "RUNLIB/files.h"
#include "rota/app/history.h"

bool SaveBesideMonth(const char* name, const char* title, bool rewritable, const std::function<bool(const char*)>& write) {
  if (!rewritable) {
    const std::string kept = std::string(name) + " non riscritto";
    Messaggio(title, "Ctrl-Z dentro il file:", kept.c_str());
    return false;
  }
  NoteFileChange(name);
  const int reported = CriticalErrors();
  if (Fsave(name, [&write](const char* to) { return write(to) ? 1 : 0; })) return true;
  if (CriticalErrors() == reported) Messaggio(title, "Impossibile salvare:", name);
  return false;
}
