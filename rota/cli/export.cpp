// export FILE --format pdf|xlsx|csv|ics|txt|htm [-o OUT]: a month file in
// one of the formats the program writes, under the name the program gives
// it or as OUT. The export helper (export/main.cpp) does the work, in the
// folder entered: it alone loads the formats' libraries, so the other
// commands keep their quick static start.
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/program_folder.h"
#include "rota/cli/command.h"
#include "rota/cli/session.h"

namespace {

constexpr const char* HELPER = "orsel-cli-export";

// The helper beside this program (a build tree), else in libexec/orsel
// under its prefix (installed); empty when neither has it.
std::string Helper() {
  const std::string dir = platform::program_folder();
  if (dir.empty()) return {};
  for (const std::string& path : {dir + HELPER, dir + "../libexec/orsel/" + HELPER})
    if (::access(path.c_str(), X_OK) == 0) return path;
  return {};
}

}  // namespace

int RunExportHelper(std::vector<std::string> args) {
  const std::string helper = Helper();
  if (helper.empty()) {
    std::fprintf(stderr, "orsel-cli: the export helper %s is not installed beside orsel-cli\n", HELPER);
    return EXIT_FAILED;
  }
  args.insert(args.begin(), helper);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::fflush(nullptr);
  ::execv(argv[0], argv.data());
  std::fprintf(stderr, "orsel-cli: cannot start %s: %s\n", helper.c_str(), std::strerror(errno));
  return EXIT_FAILED;
}

namespace {

struct ExportCommand {
  std::string file;
  std::string format;  // in lower case
  std::string out;
  bool even_if_open = false;

  int operator()() const {
    if (!HoldFolder(even_if_open)) return EXIT_FAILED;
    std::vector<std::string> args = {file, format};
    if (!out.empty()) args.push_back(out);
    return RunExportHelper(args);
  }
};

}  // namespace

void RegisterExport(CLI::App& app, Action& action) {
  auto e = std::make_shared<ExportCommand>();
  CLI::App* sub = app.add_subcommand(
      "export", "Export a month file: a PDF chart, a spreadsheet, CSV, a calendar per worker, or the menu's text or HTML");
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
  AddOpenWindowFlag(sub, e->even_if_open);
  sub->callback([e, &action] { action = [e] { return (*e)(); }; });
}
