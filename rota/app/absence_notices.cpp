/*
 * Gathers either the reason the book could not be read or the book's own notices into wrapped
 * lines, and opens a window only when there are lines to show. The caller gets a book in each
 * case, empty after a failed read.
 */
#include "rota/app/absence_notices.h"

#include "rota/app/text_window.h"
#include "rota/core/file_kind.h"
#include "rota/core/shown_month.h"

std::vector<std::string> AbsenceNoticeLines(const AbsenceBook& book, const Month& month, const std::string& unreadable) {
  std::vector<std::string> out;
  if (!unreadable.empty()) {
    WrapLine(unreadable, out);
    out.push_back("Nessuna assenza applicata.");
    return out;
  }
  bool blocking = false;
  for (const AbsenceNotice& n : book.Notices(month.shifts, month.row, month.workers)) {
    // A notice whose line is 0 belongs to no single line of the file and goes without the "riga"
    // prefix.
    const std::string where = n.line > 0 ? "riga " + std::to_string(n.line) + ": " : std::string();
    WrapLine(std::string(ABSENCE_FILE) + " " + where + n.italian, out);
    blocking = blocking || n.blocking;
  }
  // One blocking notice is enough, and the closing words come once, after the last notice.
  if (blocking) {
    out.push_back("");
    out.push_back("Le assenze del file non sono applicate.");
  }
  return out;
}

std::string UnreadableAbsences() {
  const std::string what = NonUnFile(ABSENCE_FILE);
  if (!what.empty()) return std::string(ABSENCE_FILE) + " \x8a " + what + ", non un file.";
  return std::string("Impossibile leggere ") + ABSENCE_FILE + ".";
}

AbsenceBook FolderAbsences() {
  Result<AbsenceBook> read = AbsenceBook::Read(ABSENCE_FILE);
  const AbsenceBook book = read ? *read : AbsenceBook();
  const std::vector<std::string> lines = AbsenceNoticeLines(book, MonthShown(), read ? std::string() : UnreadableAbsences());
  if (!lines.empty()) ViewText("Assenze", lines);
  return book;
}
