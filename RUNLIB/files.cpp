/*
 * Wraps file calls so that failures reach the user and the screen under an error window is put
 * back. Opening and saving loop on the retry question until they succeed or the user gives up.
 */
#include "RUNLIB/files.h"

#include <cstring>
#include <string>
#include <string_view>

#include "RUNLIB/errors.h"
#include "platform/names.h"

char* Fgets(char* s, int n, std::FILE* stream) {
  if (std::fgets(s, n, stream)) {
    std::size_t len = std::strlen(s);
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
    // The count is taken anew on each try; a rise during write means the user has already answered
    // an error window, so no second question follows.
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

void ChangeExt(char* fn, const char* ext) {
  const std::string_view e(ext);
  // The name is built apart before fn is overwritten: "preventivo.txt" with "html" becomes
  // "PREVENTI.HTM", 12 characters and the terminator.
  const std::string name = platform::with_extension(platform::name_stem(fn).substr(0, 8), e.substr(0, 3));
  std::size_t i = 0;
  for (; i < name.size(); ++i) fn[i] = platform::ascii_upper(name[i]);
  fn[i] = '\0';
}
