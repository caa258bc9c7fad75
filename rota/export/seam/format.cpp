/*
 * Looks up the rows of FORMATS by name and builds from them the lists, help text and file names of
 * the formats, so a new row turns up in these without a change here.
 */
#include "rota/export/seam/format.h"

#include <strings.h>

#include "platform/names.h"
#include "rota/core/month_file.h"

namespace rota_export {

// Lengths are compared first, as the view need not end in a null and "xls" must not match "xlsx";
// "PDF" finds pdf.
std::optional<Format> FormatCalled(std::string_view name) {
  for (const FormatRow& n : FORMATS)
    if (name.size() == std::char_traits<char>::length(n.name) && strncasecmp(name.data(), n.name, name.size()) == 0)
      return n.format;
  return std::nullopt;
}

namespace {

// The rows (those of a year, with year), each as said, joined by between
// and, before the last, by last.
template <class Said>
std::string Joined(bool year, const char* between, const char* last, Said said) {
  std::vector<std::string> parts;
  for (const FormatRow& row : FORMATS)
    if (!year || row.year) parts.push_back(said(row));
  std::string s;
  // Parts a, b, c with ", " and " or " give "a, b or c"; between two parts only last is used, and
  // one part stands alone.
  for (std::size_t i = 0; i < parts.size(); ++i) s += (i == 0 ? "" : i + 1 == parts.size() ? last : between) + parts[i];
  return s;
}

}  // namespace

std::string FormatList(bool year) {
  return Joined(year, "|", "|", [](const FormatRow& row) { return std::string(row.name); });
}

std::vector<std::string> FormatNames(bool year) {
  std::vector<std::string> names;
  for (const FormatRow& row : FORMATS)
    if (!year || row.year) names.emplace_back(row.name);
  return names;
}

std::string FormatHelp(bool year) {
  return Joined(year, ", ", " or ", [](const FormatRow& row) { return std::string(row.name) + " (" + row.help + ")"; });
}

std::string ExportName(Format f, int month, int year) {
  char s[13];
  return std::string(platform::name_stem(MeseFile(s, static_cast<unsigned char>(month), year))) + RowOf(f).suffix;
}

std::string YearExportName(Format f, int year) { return "Anno" + std::to_string(year) + RowOf(f).suffix; }

}  // namespace rota_export
