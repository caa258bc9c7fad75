#include "rota/app/chooser.h"

#include <cctype>
#include <cstring>

#include "RUNLIB/file_list.h"
#include "rota/core/state.h"

namespace {

// The month of a name's first three letters, 1..12; January when they name
// no month.
int MonthOf(const char* name) {
  for (int m = 0; m < 12; ++m) {
    int i = 0;
    while (i < 3 && name[i] != '\0' &&
           std::tolower(static_cast<unsigned char>(name[i])) == std::tolower(static_cast<unsigned char>(stm[m][i])))
      ++i;
    if (i == 3) return m + 1;
  }
  return 1;
}

// The part of a name after its month: year and extension.
const char* AfterMonth(const char* name) {
  const std::size_t n = std::strlen(name);
  return name + (n < 3 ? n : 3);
}

}  // namespace

int sortfil(const void* a, const void* b) {
  const char* na = static_cast<const char*>(a);
  const char* nb = static_cast<const char*>(b);
  // Years compare as text, which orders four-digit years right.
  const int by_year = std::strcmp(AfterMonth(na), AfterMonth(nb));
  if (by_year != 0) return by_year;
  return MonthOf(na) - MonthOf(nb);
}

char* LoadFile2(const char* tit, char* filename, const char* ext) { return ChooseFile(tit, filename, ext, sortfil); }
