// export FILE --format pdf|xlsx|csv|ics|txt|htm [-o OUT] [--force]: a month
// file in one of the formats the program writes, under the name the program
// gives it or as OUT ("-": standard output, for a format of one file). The
// export seam does the work, as it does for the window's F3; its helper
// alone loads the formats' libraries, so orsel-cli keeps its quick start.
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "rota/cli/command.h"
#include "rota/cli/month_input.h"
#include "rota/cli/session.h"
#include "rota/export/seam/export.h"

namespace {

using rota_export::Format;

struct ExportCommand {
  std::string file;
  std::string format;
  std::string out;
  bool force = false;
  bool even_if_open = false;

  int operator()() const {
    const Format f = *rota_export::FormatCalled(format);
    if (out == "-" && rota_export::IsFolder(f)) {
      std::fprintf(stderr, "orsel-cli: -o - writes one file; %s is a folder of calendars\n", format.c_str());
      return EXIT_USAGE;
    }
    const std::optional<Month> m = LoadMonth(file, TeamUse::Written);
    if (!m) return EXIT_FAILED;
    rota_export::ExportJob job;
    job.format = f;
    job.month = *m;
    job.month_file = file;
    job.out = out.empty() ? rota_export::ExportName(f, m->month, m->year) : out;
    job.force = force;
    // The lock of the folder the export goes into; standard output needs none.
    if (out != "-" && !HoldFolders({FolderOf(job.out)}, even_if_open)) return EXIT_FAILED;
    if (out == "-") {
      Result<std::string> bytes = rota_export::ExportBytes(job);
      if (!bytes) return Failed(bytes.why());
      std::fwrite(bytes->data(), 1, bytes->size(), stdout);
      return EndOutput(EXIT_DONE);
    }
    if (Status done = rota_export::Export(job); !done) return Failed(done.why());
    std::printf("%s: %s %d exported\n", job.out.c_str(), stm[m->month - 1], m->year);
    return EndOutput(EXIT_DONE);
  }

  static int Failed(const std::string& why) {
    std::fprintf(stderr, "orsel-cli: %s; nothing was written\n", why.c_str());
    return EXIT_FAILED;
  }
};

}  // namespace

void RegisterExport(CLI::App& app, Action& action) {
  auto e = std::make_shared<ExportCommand>();
  CLI::App* sub = app.add_subcommand(
      "export", "Export a month file as F3 and the menu's \"Esporta\" do (" + rota_export::FormatList() + ")");
  sub->add_option("FILE", e->file, "The month file (Gen2024.ORS)")->required();
  sub->add_option("--format", e->format, rota_export::FormatHelp())
      ->required()
      ->transform(
          [](std::string s) {
            for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return s;
          },
          "")
      ->check(CLI::IsMember(rota_export::FormatNames()).description(""))
      ->option_text(rota_export::FormatList());
  sub->add_option("-o", e->out,
                  "Write OUT (default: the month's name, as Gen2024.PDF or Gen2024-ICS); - for standard output")
      ->option_text("OUT");
  sub->add_flag("--force", e->force, "Replace OUT when it exists (never a month file, the configuration or a help text)");
  AddOpenWindowFlag(sub, e->even_if_open);
  sub->callback([e, &action] { action = [e] { return (*e)(); }; });
}
