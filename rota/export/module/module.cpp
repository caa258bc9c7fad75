// The export module: the formats and their libraries, loaded by the window
// program on its first F3 (rota/app/export_module.cpp). What else they use,
// the month, the file streams and the critical-error hook, it takes from
// the program that loads it, so an export there acts as one linked in.
#include "rota/export/table.h"

extern "C" const rota_export::ExportTable* orsel_export_table() { return rota_export::LinkedExports(nullptr); }
