// The export formats: one row a format, the one table the window's F3, the
// command line's help, the manual page and the export helper's dispatch
// read. A new format is a value of Format, its row here, and the function
// that makes its files in the helper (MonthFiles in rota/export/render.cpp).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rota_export {

// The formats, in the order of their rows. Count, last, is no format: it
// counts them.
enum class Format { Pdf, Xlsx, Csv, Ics, Txt, Htm, Count };

struct FormatRow {
  Format format;
  const char* name;   // on the command line and in the request: "pdf"
  const char* label;  // its row in F3 ("PDF   Tabellone"); null: F3 does not offer it
  char hot;           // the key that runs that row at once
  bool folder;        // a folder of files (the calendars), else one file
  const char* suffix;  // after the month's stem: ".PDF", or "-ICS" for the folder of calendars
  const char* start;   // what its one file's bytes begin with ("%PDF-"), held to in the helper's answer
  bool year;           // a year can be exported in it too
  const char* help;    // what it is, for the command line's help: "a chart"
  const char* manual;  // the same for the manual page, in its markup
};

inline constexpr FormatRow FORMATS[] = {
    {Format::Pdf, "pdf", "PDF   Tabellone", 'P', false, ".PDF", "%PDF-", false, "a chart",
     "the chart for the notice board: A4 landscape, the shifts in colour, Saturdays, Sundays and holidays shaded,\n"
     "each worker's totals and each day's coverage against its figures"},
    {Format::Xlsx, "xlsx", "XLSX  Foglio", 'X', false, ".XLSX", "PK\x03\x04", true, "a spreadsheet",
     "a spreadsheet whose totals are formulas, with a sheet of the legend"},
    {Format::Csv, "csv", "CSV   Testo", 'C', false, ".CSV", "\xEF\xBB\xBF", true, "CSV",
     "CSV for spreadsheets: UTF-8 with a byte-order mark, fields separated by semicolons"},
    {Format::Ics, "ics", "ICS   Calendari", 'I', true, "-ICS", "", false, "a folder of calendars",
     "a folder with one iCalendar file per worker: an event a working day, timed when the\n"
     "shift's description holds its hours (in the machine's time zone when it\n"
     "names a place, such as\n"
     ".BR TZ=Europe/Rome ,\n"
     "else in Europe/Rome, written with the zone and its VTIMEZONE so that a\n"
     "calendar abroad shows the right hours)\n"
     ".RB ( 8:00-12:00 ,\n"
     ".BR 22-6 ),\n"
     "else for the whole day\n"
     ".RB ( \"Turno 2 - 22-6\"\n"
     "gives 22:00 to 6:00; a text that can be read two ways, for the whole day),\n"
     "and an all-day event for each run of days of an absence in\n"
     ".BR Assenze.txt ,\n"
     "named with its kind\n"
     ".RB ( Ferie ).\n"
     "A new export updates the events imported from an earlier one: the same\n"
     "identities with higher revisions, and each event the folder being replaced\n"
     "held that is gone (a day now free, the days of a worker under an old name)\n"
     "comes again cancelled. A folder is replaced only when it is a real folder\n"
     "holding nothing but calendars an export wrote; a link, or a folder holding\n"
     "anything else, is refused and left as it is"},
    {Format::Txt, "txt", nullptr, 0, false, ".TXT", "", false, "the menu's text report",
     "the text report of \\(lqEsporta .TXT\\(rq, byte for byte"},
    {Format::Htm, "htm", nullptr, 0, false, ".HTM", "", false, "the menu's HTML page",
     "the HTML page of \\(lqEsporta .HTM\\(rq, byte for byte"},
};
inline constexpr std::size_t NFORMATS = std::size(FORMATS);

// Every format has its row, at its place: FORMATS[f] is the row of f.
constexpr bool RowsInOrder() {
  for (std::size_t i = 0; i < NFORMATS; ++i)
    if (static_cast<std::size_t>(FORMATS[i].format) != i) return false;
  return true;
}
static_assert(RowsInOrder(), "FORMATS holds one row a Format, in the order of the enum");
static_assert(static_cast<std::size_t>(Format::Count) == NFORMATS, "a Format without its row in FORMATS");

constexpr const FormatRow& RowOf(Format f) { return FORMATS[static_cast<std::size_t>(f)]; }
inline const char* NameOf(Format f) { return RowOf(f).name; }
// The calendars are a folder of files; every other format is one file.
inline bool IsFolder(Format f) { return RowOf(f).folder; }

// The format of a name, whatever its case.
std::optional<Format> FormatCalled(std::string_view name);
// The formats' names, all of them or (year) those a year is exported in:
// "pdf|xlsx|csv|ics|txt|htm", as a list, and "pdf (a chart), ... or htm
// (the menu's HTML page)" for the command line's help.
std::string FormatList(bool year = false);
std::vector<std::string> FormatNames(bool year = false);
std::string FormatHelp(bool year = false);

// The name beside the month file: Dic2026.PDF, ..., the folder Dic2026-ICS.
std::string ExportName(Format f, int month, int year);
// A year's export: Anno2026.XLSX, Anno2026.CSV.
std::string YearExportName(Format f, int year);

}  // namespace rota_export
