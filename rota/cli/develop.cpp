// develop MONTH YEAR [--cond] [--force]: the month developed from the
// folder's Orsel.Cfg, the previous months' files and the absences of
// Assenze.txt, saved as "Salva" saves it.
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/dos.h"
#include "rota/cli/absence_input.h"
#include "rota/cli/command.h"
#include "rota/cli/session.h"
#include "rota/core/backup.h"
#include "rota/core/config_file.h"
#include "rota/core/continuation.h"
#include "rota/core/generation.h"
#include "rota/core/month_file.h"

namespace {

struct DevelopCommand {
  int month = 0;
  int year = 0;
  bool cond = false;
  bool force = false;
  bool even_if_open = false;

  int operator()() const {
    if (!HoldFolder(even_if_open)) return EXIT_FAILED;
    // A team that is not the folder's would replace the real month.
    Result<ConfigFound> config = ConfigFound::None;
    Month m = ConfiguredTeam(CONFIG_FILE, &config);
    if (const Status own = OwnTeam(config); !own) {
      std::fprintf(stderr, "orsel-cli: %s; nothing was developed\n", own.why().c_str());
      return EXIT_FAILED;
    }
    if (*config == ConfigFound::None) std::fprintf(stderr, "orsel-cli: no %s here: the default team and figures are used\n", CONFIG_FILE);
    m.month = month;
    m.year = year;
    char fn[13];
    MeseFile(fn, static_cast<unsigned char>(m.month), m.year);
    if (dos::exists(fn) && !force) {
      std::fprintf(stderr, "orsel-cli: %s exists already; give --force to overwrite it\n", fn);
      return EXIT_FAILED;
    }
    AbsenceBook book;
    if (!ReadAbsences(m, &book)) {
      std::fprintf(stderr, "orsel-cli: nothing was developed\n");
      return EXIT_FAILED;
    }
    if (MonthFileUnreadable(fn)) {
      const std::string bak = BackupName(fn);
      const Status kept = CopyWhole(fn, bak.c_str());
      if (!kept) {
        std::fprintf(stderr, "orsel-cli: %s cannot be read and its bytes cannot be kept (%s); nothing was written\n", fn,
                     kept.why().c_str());
        return EXIT_FAILED;
      }
      std::fprintf(stderr, "orsel-cli: %s cannot be read: its bytes are kept as %s\n", fn, bak.c_str());
    }
    const PreviousMonth previous = ReadPreviousMonth(m.month, m.year);
    if (!previous.damaged.name.empty())
      std::fprintf(stderr, "orsel-cli: %s %s: the rotation starts afresh\n", previous.damaged.name.c_str(),
                   previous.damaged.why.c_str());
    m = Develop(m, cond ? 1 : 0, previous.month ? &*previous.month : nullptr, &book);
    errno = 0;
    if (!WriteMonthFile(fn, m)) {
      const int err = errno;
      std::fprintf(stderr, "orsel-cli: cannot write %s%s%s; nothing was written\n", fn, err ? ": " : "",
                   err ? std::strerror(err) : "");
      return EXIT_FAILED;
    }
    std::printf("%s: %s %d developed (%s), %d %s\n", fn, stm[m.month - 1], m.year,
                cond ? "conditional" : "normal", m.workers, m.workers == 1 ? "worker" : "workers");
    return EXIT_DONE;
  }
};

}  // namespace

void RegisterDevelop(CLI::App& app, Action& action) {
  auto d = std::make_shared<DevelopCommand>();
  CLI::App* sub = app.add_subcommand(
      "develop",
      "Develop a month as \"Sviluppa norm.\" (or \"Sviluppa cond.\") does, honouring the absences of Assenze.txt, and "
      "save its month file");
  sub->add_option("MONTH", d->month, "Month, 1 to 12")->required()->check(CLI::Range(1, 12));
  sub->add_option("YEAR", d->year, "Year, in full (2024)")->required()->check(CLI::Range(ANNO_MIN, ANNO_MAX));
  sub->add_flag("--cond", d->cond, "Conditional development: shift D first, at most once a week each");
  sub->add_flag("--force", d->force, "Overwrite the month's file when it exists");
  AddOpenWindowFlag(sub, d->even_if_open);
  sub->callback([d, &action] { action = [d] { return (*d)(); }; });
}
