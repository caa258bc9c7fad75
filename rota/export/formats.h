// The formats, each from the month as the exports see it, as bytes in
// memory; output.h puts them on disk.
#pragma once

#include <string>
#include <vector>

#include "rota/core/check.h"
#include "rota/export/month_view.h"

namespace rota_export {

std::string CsvOfMonth(const MonthView& v);

// A calendar file of the folder: its name and its bytes.
struct CalendarFile {
  std::string name;
  std::string bytes;
};
// One calendar a worker; stamp is the export's time (seconds since 1970,
// UTC), which dates the events and orders this export after earlier ones.
std::vector<CalendarFile> CalendarsOfMonth(const MonthView& v, long long stamp);

// False with a reason when the library fails.
bool XlsxOfMonth(const MonthView& v, const RotaCheck& check, std::string* bytes, std::string* why);
bool PdfOfMonth(const MonthView& v, const RotaCheck& check, std::string* bytes, std::string* why);

}  // namespace rota_export
