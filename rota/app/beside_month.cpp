/*
 * Passes the caller's writer to Fsave, which decides whether the save succeeded, and reports a
 * failure once.
 */
#include "rota/app/beside_month.h"

#include <cstdio>
#include <string>

#include "RUNLIB/errors.h"
#include "RUNLIB/files.h"
#include "rota/app/history.h"

bool SaveBesideMonth(const char* name, const char* title, bool rewritable, const std::function<Status(const char*)>& write) {
  if (!rewritable) {
    const std::string kept = std::string(name) + " non riscritto";
    Messaggio(title, "Ctrl-Z dentro il file:", kept.c_str());
    return false;
  }
  NoteFileChange(name);
  // If the count has not moved after a failed save, no critical error was reported meanwhile, and
  // only then is the message below shown.
  const int reported = CriticalErrors();
  std::string why;
  const auto attempt = [&](const char* to) {
    const Status wrote = write(to);
    // A later failed attempt replaces the reason.
    if (!wrote) why = wrote.why();
    return wrote ? 1 : 0;
  };
  if (Fsave(name, attempt)) return true;
  if (!why.empty()) std::fprintf(stderr, "orsel: %s\n", why.c_str());
  if (CriticalErrors() == reported) Messaggio(title, "Impossibile salvare:", name);
  return false;
}
