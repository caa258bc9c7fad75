// An export: the month in one of the formats, made by the export helper and
// put on disk here. The one way the window (F3) and `orsel-cli export` go.
#pragma once

#include <string>

#include "platform/result.h"
#include "rota/core/month.h"
#include "rota/export/seam/format.h"
#include "rota/export/seam/helper.h"
#include "rota/export/seam/request.h"

namespace rota_export {

struct ExportJob {
  Format format = Format::Pdf;
  Month month;
  // The file the month was read from, never an output ("" for none). The
  // absences file is the one of its folder.
  std::string month_file;
  std::string out;     // a file, or for the calendars a folder
  bool force = false;  // an existing output may be replaced
  long long stamp = 0; // the export's time (seconds since 1970); 0: now
};

// Fails with the reason, writing nothing, when out exists and force is not
// given, when it is a file of the program (output.h), when the helper fails
// or when the write does; on failure what was at out stays as it was.
Status Export(const ExportJob& job);

// Export's two halves, for a caller that asks its own questions between
// them: the files the helper makes (for the calendars, from the folder at
// out, which must be new or ours), and putting them at out.
Result<std::vector<NamedBytes>> Make(const ExportJob& job, const HelperWatch& watch = {});
Status Put(const ExportJob& job, const std::vector<NamedBytes>& files);

// The one file of a format that is not a folder, as bytes (for standard
// output).
Result<std::string> ExportBytes(const ExportJob& job);

// The year at a glance from the working folder's files, as a spreadsheet
// (xlsx) or csv, at out; refused as Export refuses.
struct YearJob {
  int year = 0;
  Format format = Format::Xlsx;
  std::string out;
  bool force = false;
};
Status ExportYear(const YearJob& job);
// The same file as bytes (for standard output); out is not used.
Result<std::string> YearBytes(const YearJob& job);

}  // namespace rota_export
