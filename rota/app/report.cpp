#include "rota/app/report.h"

#include <cstdio>
#include <string>

#include "RUNLIB/dialogs.h"
#include "RUNLIB/files.h"
#include "rota/core/report_html.h"
#include "rota/core/report_text.h"
#include "rota/core/state.h"

namespace {

// "Mar1998.TXT": the month's first three letters, the year, ext.
void ExportName(char (&name)[14], const char* ext) {
  std::snprintf(name, sizeof name, "%.3s%d%s", stm[MesCor - 1], AnnCor, ext);
}

bool Developed() { return NT != 0 && SVI != 0; }

}  // namespace

void Print(const char* dest) {
  if (!Developed()) return;
  dos::printer_title(("Orsel " + std::string(stm[MesCor - 1]) + " " + std::to_string(AnnCor)).c_str());
  std::FILE* f = Fopen(dest, "wt");
  if (!f) return;
  WriteReport(f);
  std::fclose(f);
}

void EsportaTXT() {
  if (!Developed()) return;
  char name[14];
  ExportName(name, ".TXT");
  Print(name);
  Messaggio("Esporta", "File esportato:", name);
}

void EsportaHTM() {
  char name[14];
  ExportName(name, ".HTM");
  std::FILE* f = Fopen(name, "wt");
  if (!f) return;
  WriteHtml(f);
  std::fclose(f);
  Messaggio("Esporta", "File esportato:", name);
}
