#include "rota/export/seam/format.h"

#include <strings.h>

#include "platform/names.h"
#include "rota/core/month_file.h"

namespace rota_export {

const char* NameOf(Format f) {
  for (const FormatName& n : FORMATS)
    if (n.format == f) return n.name;
  return "";
}

std::optional<Format> FormatCalled(std::string_view name) {
  for (const FormatName& n : FORMATS)
    if (name.size() == std::char_traits<char>::length(n.name) && strncasecmp(name.data(), n.name, name.size()) == 0)
      return n.format;
  return std::nullopt;
}

std::string FormatList() {
  std::string s;
  for (const FormatName& n : FORMATS) s += (s.empty() ? "" : "|") + std::string(n.name);
  return s;
}

std::string ExportName(Format f, int month, int year) {
  char s[13];
  std::string stem(platform::name_stem(MeseFile(s, static_cast<unsigned char>(month), year)));
  for (const FormatName& n : FORMATS)
    if (n.format == f) stem += n.suffix;
  return stem;
}

std::string YearExportName(Format f, int year) {
  std::string name = "Anno" + std::to_string(year);
  for (const FormatName& n : FORMATS)
    if (n.format == f) name += n.suffix;
  return name;
}

}  // namespace rota_export
