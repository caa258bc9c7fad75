// The export formats and their names: the one table the window, orsel-cli
// and the export helper read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rota_export {

enum class Format { Pdf, Xlsx, Csv, Ics, Txt, Htm };

struct FormatName {
  Format format;
  const char* name;    // on the command line and in the request: "pdf"
  const char* suffix;  // after the month's stem: ".PDF", or "-ICS" for the folder of calendars
};

inline constexpr FormatName FORMATS[] = {
    {Format::Pdf, "pdf", ".PDF"}, {Format::Xlsx, "xlsx", ".XLSX"}, {Format::Csv, "csv", ".CSV"},
    {Format::Ics, "ics", "-ICS"}, {Format::Txt, "txt", ".TXT"},   {Format::Htm, "htm", ".HTM"},
};

const char* NameOf(Format f);
// The format of a name, whatever its case.
std::optional<Format> FormatCalled(std::string_view name);
// "pdf|xlsx|csv|ics|txt|htm".
std::string FormatList();

// The calendars are a folder of files; every other format is one file.
inline bool IsFolder(Format f) { return f == Format::Ics; }

// The name beside the month file: Dic2026.PDF, ..., the folder Dic2026-ICS.
std::string ExportName(Format f, int month, int year);
// A year's export: Anno2026.XLSX, Anno2026.CSV.
std::string YearExportName(Format f, int year);

}  // namespace rota_export
