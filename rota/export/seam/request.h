// What crosses to the export helper and back, as bytes. The request holds
// the month in the formats of the files it comes from (the month file, the
// configuration for the letters and descriptions, Assenze.txt, Regole.txt) and, for
// the calendars, the files of the folder being replaced; the answer holds
// the files made. Each part is a line "ROLE LENGTH NAME" and LENGTH bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "rota/core/month.h"
#include "rota/export/seam/format.h"

namespace rota_export {

struct NamedBytes {
  std::string name;
  std::string bytes;
};

struct Request {
  Format format = Format::Pdf;
  // A year's export (xlsx or csv) when not 0: the folder's files it reads
  // (the configuration, the year's month files and the one before, the
  // absences and rules files) come in folder, and month and config are not
  // used.
  int year = 0;
  std::vector<NamedBytes> folder;
  // The export's time, seconds since 1970 (UTC): dates the calendars' events.
  long long stamp = 0;
  NamedBytes month;   // the month file (its name for messages)
  NamedBytes config;  // the configuration: the letters and descriptions
  std::optional<NamedBytes> absences;  // Assenze.txt, when the folder has one
  std::optional<NamedBytes> rules;     // Regole.txt, when the folder has one
  std::vector<NamedBytes> calendars;   // the calendar folder being replaced
};

std::string EncodeRequest(const Request& r);
Result<Request> DecodeRequest(std::string_view bytes);

std::string EncodeFiles(const std::vector<NamedBytes>& files);
Result<std::vector<NamedBytes>> DecodeFiles(std::string_view bytes);

}  // namespace rota_export
