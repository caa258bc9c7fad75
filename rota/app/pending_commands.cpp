// Stand-ins for the commands whose screens are still being written, so the
// program links and runs without them: each does nothing. A stand-in drops
// out as soon as the real source is in the tree, and is weak besides.
#include "rota/app/chooser.h"
#include "rota/app/report.h"
#include "rota/app/setup_dialog.h"

#if !__has_include("rota/app/setup_dialog.cpp")
__attribute__((weak)) void ChangeOptions(int) {}
#endif

#if !__has_include("rota/app/chooser.cpp")
__attribute__((weak)) char* LoadFile2(const char*, char* filename, const char*) {
  filename[0] = '\0';
  return filename;
}
#endif

#if !__has_include("rota/app/report.cpp")
__attribute__((weak)) void Print(const char*) {}
__attribute__((weak)) void EsportaTXT() {}
__attribute__((weak)) void EsportaHTM() {}
#endif
