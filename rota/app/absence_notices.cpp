#include "rota/app/absence_notices.h"

#include "RUNLIB/viewer.h"
#include "rota/core/file_kind.h"
#include "rota/core/shown_month.h"

namespace {

constexpr std::size_t kWidth = 42;  // the viewer's line

// text in lines of the viewer's width, broken at blanks; the lines after
// the first indented by two.
void Wrap(std::string text, std::vector<std::string>& out) {
  std::string indent;
  while (text.size() > kWidth - indent.size()) {
    const std::size_t room = kWidth - indent.size();
    std::size_t cut = text.rfind(' ', room);
    if (cut == std::string::npos || cut == 0) cut = room;
    out.push_back(indent + text.substr(0, cut));
    text.erase(0, text[cut] == ' ' ? cut + 1 : cut);
    indent = "  ";
  }
  out.push_back(indent + text);
}

}  // namespace

std::vector<std::string> AbsenceNoticeLines(const AbsenceBook& book, const Month& month, const std::string& unreadable) {
  std::vector<std::string> out;
  if (!unreadable.empty()) {
    Wrap(unreadable, out);
    out.push_back("Nessuna assenza applicata.");
    return out;
  }
  bool blocking = false;
  for (const AbsenceNotice& n : book.Notices(month.shifts, month.row, month.workers)) {
    const std::string where = n.line > 0 ? "riga " + std::to_string(n.line) + ": " : std::string();
    Wrap(std::string(ABSENCE_FILE) + " " + where + n.italian, out);
    blocking = blocking || n.blocking;
  }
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
  if (!lines.empty()) {
    std::vector<const char*> text;
    for (const std::string& l : lines) text.push_back(l.c_str());
    ViewLines("Assenze", text.data(), static_cast<int>(text.size()));
  }
  return book;
}
