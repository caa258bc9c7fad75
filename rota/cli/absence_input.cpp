#include "rota/cli/absence_input.h"

#include <cstdio>

bool ReadAbsences(const Month& month, AbsenceBook* book) {
  Result<AbsenceBook> read = AbsenceBook::Read(ABSENCE_FILE);
  if (!read) {
    std::fprintf(stderr, "orsel-cli: %s\n", read.why().c_str());
    *book = AbsenceBook();
    return false;
  }
  *book = std::move(*read);
  bool usable = true;
  for (const AbsenceNotice& n : book->Notices(month.shifts, month.row, month.workers)) {
    if (n.line > 0)
      std::fprintf(stderr, "orsel-cli: %s: line %d: %s\n", ABSENCE_FILE, n.line, n.text.c_str());
    else
      std::fprintf(stderr, "orsel-cli: %s: %s\n", ABSENCE_FILE, n.text.c_str());
    usable = usable && !n.blocking;
  }
  if (!usable) std::fprintf(stderr, "orsel-cli: %s: its absences cannot be applied\n", ABSENCE_FILE);
  return usable;
}
