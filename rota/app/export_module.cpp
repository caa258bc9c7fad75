#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/program_folder.h"
#include "rota/app/export_formats.h"
#include "rota/export/lifelong_caches.h"

namespace {

const rota_export::ExportTable* loaded = nullptr;

// The module beside the program, else in its folder under the prefix; no
// other place (not the working directory, not a path from the environment)
// may put other code into the program.
std::string ModulePath() {
  const std::string dir = platform::program_folder();
  if (dir.empty()) return {};
  const std::string beside = dir + ORSEL_EXPORT_MODULE;
  const std::string installed = dir + ORSEL_EXPORT_MODULE_FROM_BIN "/" ORSEL_EXPORT_MODULE;
  for (const std::string& path : {beside, installed})
    if (::access(path.c_str(), F_OK) == 0) return path;
  return {};
}

}  // namespace

const rota_export::ExportTable* ExportModule(const char** why) {
  if (loaded != nullptr) return loaded;
  const std::string path = ModulePath();
  if (path.empty()) {
    std::fprintf(stderr, "orsel: the export module %s is neither beside the program nor in %s\n", ORSEL_EXPORT_MODULE,
                 ORSEL_EXPORT_MODULE_FROM_BIN);
    *why = "Modulo mancante";
    return nullptr;
  }
  // Bound at once, so a symbol it lacks fails here and not in an export.
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    std::fprintf(stderr, "orsel: cannot load the export module: %s\n", ::dlerror());
    *why = "Modulo non valido";
    return nullptr;
  }
  using Entry = const rota_export::ExportTable* (*)();
  const auto entry = reinterpret_cast<Entry>(::dlsym(module, "orsel_export_table"));
  const rota_export::ExportTable* table = entry != nullptr ? entry() : nullptr;
  // A module of another version (one put in place by an upgrade while the
  // program runs) would read the month with another layout.
  if (table == nullptr || std::strcmp(table->version, ORSEL_VERSION) != 0) {
    std::fprintf(stderr, "orsel: %s is not the export module of orsel %s\n", path.c_str(), ORSEL_VERSION);
    *why = "Modulo non valido";
    return nullptr;
  }
  return loaded = table;
}

ORSEL_LIFELONG_CACHES()
