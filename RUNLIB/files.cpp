/*
 * Wraps file opening, saving and searching so that the user can answer a failure, and builds 8.3
 * names.
 */
#include "RUNLIB/files.h"

#include <cstring>

#include "RUNLIB/errors.h"

char* Fgets(char* s, int n, std::FILE* stream) {
  if (std::fgets(s, n, stream)) {
    std::size_t len = std::strlen(s);
    // A line too long for s has no line feed here; its rest stays in the stream for the next read.
    if (len > 0 && s[len - 1] == '\n') s[len - 1] = '\0';
  }
  return s;
}

std::FILE* Fopen(const char* filename, const char* mode) {
  Getbkerr();
  std::FILE* f;
  while (!(f = dos::fopen(filename, mode)) && FileError(filename)) {
  }
  Putbkerr();
  return f;
}

int Fsave(const char* filename, const std::function<int(const char*)>& write) {
  for (;;) {
    // Taken anew for each attempt, so only a window raised by this write counts as already
    // answered.
    const int reported = CriticalErrors();
    if (write(filename)) return 1;
    if (CriticalErrors() != reported || !FileError(filename)) return 0;
  }
}

int FindFirst(const char* pathname, dos::ffblk* ffblk, int attrib) {
  Getbkerr();
  int r = dos::findfirst(pathname, ffblk, attrib);
  Putbkerr();
  return r;
}

int FindNext(dos::ffblk* ffblk) { return dos::findnext(ffblk); }

const char* SearchPath(const char* file) {
  Getbkerr();
  const char* r = dos::searchpath(file);
  Putbkerr();
  return r;
}

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

void ChangeExt(char* fn, const char* ext) {
  // Room for the longest result, 8 + 1 + 3 characters and the terminator: "abcdefghij.txt" with
  // "dat" gives "ABCDEFGH.DAT".
  char work[13];
  int i = 0;
  for (; i < 8 && fn[i] && fn[i] != '.'; ++i) work[i] = fn[i];
  work[i++] = '.';
  for (int j = 0; j < 3 && ext[j]; ++j) work[i++] = ext[j];
  work[i] = '\0';
  for (int j = 0; j <= i; ++j) fn[j] = Upper(work[j]);
}
