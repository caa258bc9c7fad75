// Where the F3 window finds the formats: a source the program installs
// before it runs, as it installs its backend. The window programs load
// them from the export module on first use (ExportModule); the test
// programs have them linked in (rota_export::LinkedExports).
#pragma once

#include "rota/export/table.h"

// Gives the formats, or null and why not: a short reason for the user.
using ExportSource = const rota_export::ExportTable* (*)(const char** why);
void InstallExportSource(ExportSource source);

// The installed source's formats; without one, none ("Modulo mancante").
const rota_export::ExportTable* ExportFormats(const char** why);

// The export module as a source: loaded once, on the first call, from
// beside the program (a build tree) or from the library folder under its
// prefix (installed), both found from the running executable; it takes the
// month, the file streams and the critical-error hook from the program. A
// module missing, unloadable or of another version gives no formats, the
// reason on screen and the detail on standard error.
const rota_export::ExportTable* ExportModule(const char** why);
