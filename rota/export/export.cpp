/*
 * Picks a month export's name, looks for one already there and writes it, each by a switch or test
 * on the format. Export takes the shown month once and builds one view of it; CSV and calendars
 * are made from that view, PDF and XLSX also from the month's check, text and HTML from the month
 * itself. LinkedExports hands out these functions as a table.
 */
#include "rota/export/export.h"

#include <ctime>

#include "platform/dos.h"
#include "rota/core/check.h"
#include "rota/core/report_html.h"
#include "rota/core/report_text.h"
#include "rota/core/shown_month.h"
#include "rota/export/formats.h"
#include "rota/export/names.h"
#include "rota/export/output.h"
#include "rota/export/table.h"

namespace rota_export {

std::string ExportName(Format f) {
  switch (f) {
    case Format::Pdf: return MonthStem() + ".PDF";
    case Format::Xlsx: return MonthStem() + ".XLSX";
    case Format::Csv: return MonthStem() + ".CSV";
    case Format::Ics: return MonthStem() + "-ICS";
    case Format::Txt: return MonthStem() + ".TXT";
    case Format::Htm: return MonthStem() + ".HTM";
  }
  return MonthStem();
}

bool ExportExists(Format f, const std::string& path) {
  if (f != Format::Ics) return dos::exists(path.c_str()) != 0;
  return FolderExists(path);
}

bool Export(Format f, const std::string& path, std::string* why) {
  const Month m = MonthShown();
  // The kinds of the folder's absences colour and count their cells.
  const Result<AbsenceBook> book = AbsenceBook::Read(ABSENCE_FILE);
  // A book that fails to read becomes an empty one, so the export goes on without absence kinds
  // instead of failing.
  const MonthView v = ViewOfMonth(m, book ? *book : AbsenceBook());
  std::string bytes;
  switch (f) {
    case Format::Csv: return WriteWhole(path, CsvOfMonth(v), why);
    case Format::Ics: return WriteFolder(path, CalendarsOfMonth(v, std::time(nullptr)), why);
    // The bytes are made first: if that fails, && skips WriteWhole and path is not touched.
    case Format::Xlsx: return XlsxOfMonth(v, CheckMonth(m), &bytes, why) && WriteWhole(path, bytes, why);
    case Format::Pdf: return PdfOfMonth(v, CheckMonth(m), &bytes, why) && WriteWhole(path, bytes, why);
    // The menu's text and HTML exports, byte for byte.
    case Format::Txt: return WriteStream(path, true, [&m](std::FILE* out) { WriteReport(out, m); }, why);
    case Format::Htm: return WriteStream(path, true, [&m](std::FILE* out) { WriteHtml(out, m); }, why);
  }
  return false;
}

const ExportTable* LinkedExports(const char**) {
  // Static, so the returned pointer stays valid after the call.
  static constexpr ExportTable table = {ORSEL_VERSION, ExportName, ExportExists, Export};
  return &table;
}

}  // namespace rota_export
