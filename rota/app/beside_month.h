// The files beside the month that a person may keep in an editor
// (Assenze.txt, Regole.txt), as the window reads and writes them: afresh
// before each use, at once after each change, told in a message when it
// cannot be done, with the reason on standard error.
#pragma once

#include <cstdio>
#include <functional>

#include "RUNLIB/dialogs.h"
#include "platform/result.h"

// The file `name` read into *out with File::Read. False, after the message
// "Impossibile leggere:" under title, when it is there and cannot be read:
// then nothing may be written over it.
template <class File>
bool ReadBesideMonth(const char* name, const char* title, File* out) {
  auto read = File::Read(name);
  if (!read) {
    std::fprintf(stderr, "orsel: %s\n", read.why().c_str());
    Messaggio(title, "Impossibile leggere:", name);
    return false;
  }
  *out = std::move(*read);
  return true;
}

// Writes `name` through write(path) as every save is written, noted for
// undo; false, after saying why (the last failure's reason on standard
// error), when it was not. A file read with a
// Ctrl-Z inside (not rewritable) is never written: what it hides from an
// editor would be lost.
bool SaveBesideMonth(const char* name, const char* title, bool rewritable, const std::function<Status(const char*)>& write);
