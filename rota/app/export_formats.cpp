/*
 * Keeps one replaceable source pointer and asks it for the formats on each call.
 */
#include "rota/app/export_formats.h"

namespace {

ExportSource source = nullptr;

}  // namespace

void InstallExportSource(ExportSource s) { source = s; }

const rota_export::ExportTable* ExportFormats(const char** why) {
  if (source != nullptr) return source(why);
  *why = "Modulo mancante";
  return nullptr;
}
