// orsel-cli-export --year YEAR xlsx|csv [--force] [OUT]: what `orsel-cli year
// --format` runs: the year's month files of the folder as a spreadsheet or
// CSV, under Anno2026.XLSX (.CSV) or OUT.
#include "rota/cli/export/year_export.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/dos.h"
#include "rota/cli/command.h"
#include "rota/core/config_file.h"
#include "rota/core/shown_month.h"
#include "rota/core/year.h"
#include "rota/export/output.h"
#include "rota/export/year_formats.h"

namespace {

// A file the program reads, which no export may replace, whatever name or
// link leads there: a month file, the configuration, a help text, the
// absences file.
bool OneOfOurs(const std::string& out) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::weakly_canonical(dos::name_on_disk(out.c_str()), ec);
  if (ec) p = out;
  std::string name = p.filename().string();
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const bool month = name.size() > 4 && name.compare(name.size() - 4, 4, ".ORS") == 0;
  return month || name == "ORSEL.CFG" || name == "ORSEL.HLP" || name == "ORSEL.INF" || name == "ASSENZE.TXT";
}

}  // namespace

int ExportYear(int argc, char** argv) {
  // argv: helper --year YEAR FORMAT [--force] [OUT]
  if (argc < 4 || argc > 6) return EXIT_USAGE;
  const int year = std::atoi(argv[2]);
  const std::string format = argv[3];
  if (year < 1 || year > 9999 || (format != "xlsx" && format != "csv")) return EXIT_USAGE;
  int at = 4;
  const bool force = at < argc && std::string(argv[at]) == "--force" && ++at;
  const std::string out = at < argc ? argv[at] : rota_export::YearExportName(year, format == "xlsx");
  if (OneOfOurs(out)) {
    std::fprintf(stderr, "orsel-cli: %s is a file Orsel reads; nothing was written\n", out.c_str());
    return EXIT_FAILED;
  }
  if (dos::exists(out.c_str()) && !force) {
    std::fprintf(stderr, "orsel-cli: %s exists; --force replaces it\n", out.c_str());
    return EXIT_FAILED;
  }
  LoadOptions();
  const YearSummary y = ReadYear(year, ShiftsShown());
  for (const DamagedMonth& d : y.damaged)
    std::fprintf(stderr, "orsel-cli: %s: %s; left out\n", d.file.c_str(), d.why.c_str());
  int found = 0;
  for (bool f : y.found) found += f;
  if (found == 0) {
    std::fprintf(stderr, "orsel-cli: no month file of %d here; nothing was written\n", year);
    return EXIT_FAILED;
  }
  std::string bytes, why;
  const bool ok = format == "csv" ? (bytes = rota_export::CsvOfYear(y), true) : rota_export::XlsxOfYear(y, &bytes, &why);
  if (!ok || !rota_export::WriteWhole(out, bytes, &why)) {
    std::fprintf(stderr, "orsel-cli: cannot write %s: %s; nothing was written\n", out.c_str(), why.c_str());
    return EXIT_FAILED;
  }
  std::printf("%s: anno %d, %d %s\n", out.c_str(), year, found, found == 1 ? "mese" : "mesi");
  return EXIT_DONE;
}
