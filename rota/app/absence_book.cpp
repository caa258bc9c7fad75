#include "rota/app/absence_book.h"

#include <algorithm>
#include <string>
#include <vector>

#include "RUNLIB/dialogs.h"
#include "platform/dos.h"
#include "rota/app/beside_month.h"
#include "rota/core/shown_month.h"

bool ReadFolderBook(AbsenceBook* book) { return ReadBesideMonth(ABSENCE_FILE, "Assenze", book); }

bool OpenFolderBook(AbsenceBook* book) {
  if (!ReadFolderBook(book)) return false;
  GiveKinds(book);
  return true;
}

void GiveKinds(AbsenceBook* book) {
  if (book->exists()) return;
  std::vector<std::string> moved;
  *book = AbsenceBook::Created(ShiftsShown(), &moved);
  if (moved.empty()) return;
  // The kinds come in their default order (F M P R); a letter that differs moved.
  static const char kDefaultLetters[] = "FMPR";
  const std::vector<AbsenceKind>& kinds = book->kinds();
  for (std::size_t i = 0; i < kinds.size() && i < 4; ++i) {
    if (kinds[i].letter == static_cast<unsigned char>(kDefaultLetters[i])) continue;
    const std::string line = kinds[i].description + ": " + static_cast<char>(kinds[i].letter);
    Messaggio("Assenze", "Nuova lettera per", line.c_str());
  }
}

bool SaveFolderBook(const AbsenceBook& book) {
  return SaveBesideMonth(ABSENCE_FILE, "Assenze", book.Rewritable(), [&book](const char* to) { return book.Write(to); });
}

bool NameFitsBook(const char* name) {
  if (NameFitsAbsenceLine(name)) return true;
  Messaggio("Assenze", "Il nome non pu\x95 stare", "in Assenze.txt (; #)");
  return false;
}

bool RenameInFolderBook(const char* from, const char* to) {
  if (std::string(from) == to || !dos::exists(ABSENCE_FILE)) return false;
  AbsenceBook book;
  if (!ReadFolderBook(&book)) return false;
  const std::vector<Absence>& lines = book.absences();
  if (std::none_of(lines.begin(), lines.end(), [from](const Absence& a) { return a.name == from; })) return false;
  // A name the file cannot hold leaves the lines as they are: the notices
  // then tell of a name that matches nobody.
  return NameFitsBook(to) && book.Rename(from, to) > 0 && SaveFolderBook(book);
}
