// cover FILE: the month in FILE covered for the absences of the folder's
// Assenze.txt ("Copri") and written back, one line a change; with the
// folder's lock, so it never writes under an open window (unless told to).
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/cp437.h"
#include "rota/cli/absence_input.h"
#include "rota/cli/command.h"
#include "rota/cli/month_input.h"
#include "rota/cli/rules_input.h"
#include "rota/cli/session.h"
#include "rota/core/check_files.h"
#include "rota/core/cover.h"
#include "rota/core/month_file.h"

namespace {

int CoverFile(const std::string& file, bool even_if_open) {
  // The lock of the folder written in, wherever the command runs.
  if (!HoldFolders({FolderOf(file)}, even_if_open)) return EXIT_FAILED;
  const std::optional<Month> loaded = LoadMonth(file, TeamUse::Written);
  if (!loaded) return EXIT_FAILED;
  const Month& m = *loaded;
  AbsenceBook book;
  if (!ReadAbsences(m, &book)) return EXIT_FAILED;
  const std::optional<Month> before = MonthBefore(m);
  const MonthLimits limits = ReadRules(m).LimitsFor(m);
  const CoverResult r = Cover(m, book, nullptr, before ? &*before : nullptr, &limits);
  if (r.changes.empty()) {
    std::printf("%s: no absence to cover\n", platform::cp437_to_utf8(file).c_str());
    return EXIT_DONE;
  }
  errno = 0;
  if (!WriteMonthFile(file.c_str(), r.month)) {
    const int err = errno;
    std::fprintf(stderr, "orsel-cli: cannot write %s%s%s; nothing was written\n", platform::cp437_to_utf8(file).c_str(),
                 err ? ": " : "", err ? std::strerror(err) : "");
    return EXIT_FAILED;
  }
  for (const CoverChange& c : r.changes) PrintLine(stdout, CoverChangeText(r.month, c));
  if (r.saturdays_unfree > 0)
    std::printf("%d Saturday%s taken without a free day in its week\n", r.saturdays_unfree,
                r.saturdays_unfree == 1 ? "" : "s");
  return EXIT_DONE;
}

}  // namespace

void RegisterCover(CLI::App& app, Action& action) {
  struct Args {
    std::string file;
    bool even_if_open = false;
  };
  auto a = std::make_shared<Args>();
  CLI::App* sub = app.add_subcommand(
      "cover", "Cover the absences of Assenze.txt in a developed month file, as \"Copri\" does, and save it");
  sub->add_option("FILE", a->file, "The month file (Gen2024.ORS)")->required();
  AddOpenWindowFlag(sub, a->even_if_open);
  sub->callback([a, &action] { action = [a] { return CoverFile(a->file, a->even_if_open); }; });
}
