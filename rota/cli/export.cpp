// export FILE --format pdf|xlsx|csv|ics|txt|htm [-o OUT]: a month file in
// one of the formats the program writes, under the name the program gives
// it (beside the month file) or as OUT.
#include <sys/stat.h>

#include <cctype>
#include <map>
#include <string>

#include "rota/cli/command.h"
#include "rota/cli/month_input.h"
#include "rota/core/state.h"
#include "rota/export/export.h"

namespace {

using rota_export::Format;

const std::map<std::string, Format> FORMATS = {
    {"pdf", Format::Pdf}, {"xlsx", Format::Xlsx}, {"csv", Format::Csv},
    {"ics", Format::Ics}, {"txt", Format::Txt},   {"htm", Format::Htm},
};

// Names found as the program finds them, without regard to case.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return ::stat(rota_export::NameOnDisk(a).c_str(), &sa) == 0 && ::stat(rota_export::NameOnDisk(b).c_str(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

struct ExportCommand {
  std::string file;
  std::string format;  // a key of FORMATS
  std::string out;

  int operator()() const {
    if (!LoadMonth(file)) return EXIT_FAILED;
    const Format f = FORMATS.at(format);
    const std::string target = out.empty() ? rota_export::ExportName(f) : out;
    // A slip of -o must not turn the month into its own export.
    if (SameFile(target, file)) {
      std::fprintf(stderr, "orsel-cli: %s is the month file itself; nothing was written\n", target.c_str());
      return EXIT_FAILED;
    }
    std::string why;
    if (!rota_export::Export(f, target, &why)) {
      std::fprintf(stderr, "orsel-cli: cannot write %s; nothing was written\n", why.c_str());
      return EXIT_FAILED;
    }
    std::printf("%s: %s %d exported\n", target.c_str(), stm[MesCor - 1], AnnCor);
    return EXIT_DONE;
  }
};

}  // namespace

void RegisterExport(CLI::App& app, Action& action) {
  auto e = std::make_shared<ExportCommand>();
  CLI::App* sub = app.add_subcommand(
      "export", "Export a month file: a PDF chart, a spreadsheet, CSV, a calendar a worker, or the menu's text or HTML");
  sub->add_option("FILE", e->file, "The month file (Gen2024.ORS)")->required();
  sub->add_option("--format", e->format,
                  "pdf (a chart), xlsx (a spreadsheet), csv, ics (a folder of calendars), txt or htm (as the menu's "
                  "\"Esporta\")")
      ->required()
      ->transform(
          [](std::string s) {
            for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return s;
          },
          "")
      ->check(CLI::IsMember({"pdf", "xlsx", "csv", "ics", "txt", "htm"}).description(""))
      ->option_text("pdf|xlsx|csv|ics|txt|htm");
  sub->add_option("-o", e->out, "Write OUT (default: the month's name, as Gen2024.PDF or Gen2024-ICS)")
      ->option_text("OUT");
  sub->callback([e, &action] { action = [e] { return (*e)(); }; });
}
