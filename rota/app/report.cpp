#include "rota/app/report.h"

#include <algorithm>
#include <cstdio>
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
#include "rota/core/text_reader.h"
#include "rota/export/seam/format.h"
#include "rota/export/seam/output.h"

namespace {

// "Mar1998.TXT": the export's name beside the month file.
std::string ExportName(rota_export::Format f) { return rota_export::ExportName(f, MesCor, AnnCor); }

bool Developed() { return NT != 0 && SVI != 0; }

// Writes the month shown as Text makes it to dest, in text mode: 1 when all
// of it went.
template <std::string (*Text)(const Month&)>
int WriteTo(const char* dest) {
  return WriteText(dest, Text(MonthShown())) ? 1 : 0;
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
  const std::string text = ReportText(MonthShown());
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
  return Fsave(dest, WriteTo<ReportText>);
}

void EsportaTXT() {
  if (!Developed()) return;
  const std::string name = ExportName(rota_export::Format::Txt);
  if (Refused(name.c_str())) return;
  if (Print(name.c_str())) Messaggio("Esporta", "File esportato:", name.c_str());
}

void EsportaHTM() {
  const std::string name = ExportName(rota_export::Format::Htm);
  if (Refused(name.c_str())) return;
  if (Fsave(name.c_str(), WriteTo<HtmlText>)) Messaggio("Esporta", "File esportato:", name.c_str());
}

void PrintPreview() {
  if (!Developed()) return;
  const std::vector<std::string> lines = ReportLines();
  std::vector<const char*> rows;
  for (const std::string& l : lines) rows.push_back(l.c_str());
  if (PreviewLines("Stampa", rows.data(), static_cast<int>(rows.size()), "Stampa")) Print("PRN");
}
