// The month in the shared state in the formats people share: a PDF chart
// for the notice board, a spreadsheet, CSV, and each worker's calendar; and
// the text and HTML exports of the menu, for the command line.
#pragma once

#include <string>

namespace rota_export {

enum class Format { Pdf, Xlsx, Csv, Ics, Txt, Htm };

// The name beside the month file: Dic2026.PDF, Dic2026.XLSX, Dic2026.CSV,
// the folder Dic2026-ICS, Dic2026.TXT and Dic2026.HTM.
std::string ExportName(Format f);

// Whether path already holds an export: a file, or for the calendars a
// folder (names compare without regard to case, as the month files' do).
bool ExportExists(Format f, const std::string& path);

// Writes the month to path, a file or for Ics a folder of calendars. True
// only once it is whole on disk; on failure what was there stays as it was
// and why (when given) says what went wrong.
bool Export(Format f, const std::string& path, std::string* why = nullptr);

}  // namespace rota_export
