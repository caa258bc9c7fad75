/*
 * Reads the absences file for the subcommands, prints its notices on standard error and formats
 * absences for the terminal. ReadAbsences passes what it read to TellAbsences, whose answer
 * becomes its own.
 */
#include "rota/cli/absence_input.h"

#include <cstdio>

#include "platform/cp437.h"

bool TellAbsences(const AbsenceBook& book, const Month& month, int only_line) {
  bool usable = true;
  for (const AbsenceNotice& n : book.Notices(month.shifts, month.row, month.workers)) {
    // Skipped before the blocking test, so with only_line the trouble of other lines does not
    // affect the result.
    if (only_line > 0 && n.line != only_line) continue;
    if (n.line > 0)
      std::fprintf(stderr, "orsel-cli: %s: line %d: %s\n", ABSENCE_FILE, n.line, n.text.c_str());
    else
      std::fprintf(stderr, "orsel-cli: %s: %s\n", ABSENCE_FILE, n.text.c_str());
    usable = usable && !n.blocking;
  }
  if (!usable) std::fprintf(stderr, "orsel-cli: %s: its absences cannot be applied\n", ABSENCE_FILE);
  return usable;
}

bool ReadAbsences(const Month& month, AbsenceBook* book) {
  Result<AbsenceBook> read = AbsenceBook::Read(ABSENCE_FILE);
  if (!read) {
    std::fprintf(stderr, "orsel-cli: %s\n", read.why().c_str());
    *book = AbsenceBook();
    return false;
  }
  *book = std::move(*read);
  return TellAbsences(*book, month);
}

std::string AbsenceLine(const AbsenceBook& book, const Absence& a) {
  std::string name = a.name;
  // Padded while still in code page 437, where a character is one byte; after the conversion
  // accented letters would upset the columns.
  if (name.size() < MAXNOM) name.resize(MAXNOM, ' ');
  std::string s = name + " " + AbsenceDateText(a.from) + " " + AbsenceDateText(a.to) + " " +
                  static_cast<char>(a.letter);
  if (const AbsenceKind* k = book.Kind(a.letter)) s += " " + k->description + (k->request ? " (richiesta)" : "");
  return platform::cp437_to_utf8(s);
}
