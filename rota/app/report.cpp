#include "rota/app/report.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "RUNLIB/dialogs.h"
#include "RUNLIB/files.h"
#include "RUNLIB/preview.h"
#include "platform/dos.h"
#include "rota/core/report_html.h"
#include "rota/core/report_text.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"
#include "rota/export/seam/output.h"

namespace {

// "Mar1998.TXT": the month's first three letters, the year, ext.
void ExportName(char (&name)[14], const char* ext) {
  std::snprintf(name, sizeof name, "%.3s%d%s", stm[MesCor - 1], AnnCor, ext);
}

bool Developed() { return NT != 0 && SVI != 0; }

// Opens dest, writes the month shown into it with Write and closes it: 1
// when all of it went.
template <void (*Write)(std::FILE*, const Month&)>
int WriteTo(const char* dest) {
  std::FILE* f = dos::fopen(dest, "wt");
  if (!f) return 0;
  Write(f, MonthShown());
  return std::fclose(f) == 0;
}

// An export's name that leads to a file of the program (a link to the
// month file, say) is never written: said, with the reason on standard error.
bool Refused(const char* name) {
  const Status may = rota_export::MayWrite(name, "");
  if (may) return false;
  std::fprintf(stderr, "orsel: %s\n", may.why().c_str());
  Messaggio("Esporta", "Impossibile esportare:", name);
  return true;
}

// The report of the month shown as the preview shows it: its lines, each
// page's end a line of its own holding the form feed.
std::vector<std::string> ReportLines() {
  char* buf = nullptr;
  std::size_t len = 0;
  std::FILE* f = ::open_memstream(&buf, &len);
  if (f == nullptr) return {};
  WriteReport(f, MonthShown());
  std::fclose(f);
  const std::string text(buf, len);
  std::free(buf);
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == '\f') {
      lines.emplace_back("\f");
      ++at;
      continue;
    }
    const std::size_t end = std::min(text.find_first_of("\n\f", at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end < text.size() && text[end] == '\n' ? end + 1 : end;
  }
  return lines;
}

}  // namespace

bool Print(const char* dest) {
  if (!Developed()) return false;
  dos::printer_title(("Orsel " + std::string(stm[MesCor - 1]) + " " + std::to_string(AnnCor)).c_str());
  return Fsave(dest, WriteTo<WriteReport>);
}

void EsportaTXT() {
  if (!Developed()) return;
  char name[14];
  ExportName(name, ".TXT");
  if (Refused(name)) return;
  if (Print(name)) Messaggio("Esporta", "File esportato:", name);
}

void EsportaHTM() {
  char name[14];
  ExportName(name, ".HTM");
  if (Refused(name)) return;
  if (Fsave(name, WriteTo<WriteHtml>)) Messaggio("Esporta", "File esportato:", name);
}

void PrintPreview() {
  if (!Developed()) return;
  const std::vector<std::string> lines = ReportLines();
  std::vector<const char*> rows;
  for (const std::string& l : lines) rows.push_back(l.c_str());
  if (PreviewLines("Stampa", rows.data(), static_cast<int>(rows.size()), "Stampa")) Print("PRN");
}
