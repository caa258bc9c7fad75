// The exports of export.h as one table, the way the window program reaches
// them: from this library linked in (the test programs), or from the export
// module it loads on the first F3 (module/), so that the formats' libraries
// are not loaded at every start.
#pragma once

#include <string>

#include "rota/export/export.h"

namespace rota_export {

struct ExportTable {
  // The version of the program the table was built with: a module from
  // another one reads the program's state with another layout.
  const char* version;
  std::string (*name)(Format f);
  bool (*exists)(Format f, const std::string& path);
  bool (*write)(Format f, const std::string& path, std::string* why);
};

// This library's table, as a source of the formats (the seam of the F3
// window, rota/app/export_formats.h): never fails, so why stays as it is.
const ExportTable* LinkedExports(const char** why);

}  // namespace rota_export

// The module's one entry, found by this name: its table.
extern "C" const rota_export::ExportTable* orsel_export_table();
