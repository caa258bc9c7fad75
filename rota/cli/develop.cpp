// develop MONTH YEAR [--cond | --optimise [--from DAY] [--time SECONDS]
// [--json]] [--force]: the month developed from the folder's Orsel.Cfg, the
// previous months' files and the absences of Assenze.txt, saved as "Salva"
// saves it. --optimise develops it as "Ottimizza" does (through the
// optimiser's helper), or re-plans the month file there is.
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/dos.h"
#include "rota/cli/absence_input.h"
#include "rota/cli/command.h"
#include "rota/cli/month_input.h"
#include "rota/cli/session.h"
#include "rota/core/backup.h"
#include "rota/core/check_json.h"
#include "rota/core/continuation.h"
#include "rota/core/generation.h"
#include "rota/core/month_file.h"
#include "rota/plan/seam/run.h"

namespace {

// The threads the solver uses: fixed, so the month is the same on any
// machine.
constexpr int PLAN_THREADS = 1;

// Rounds to a whole number and writes neither a decimal point nor an exponent: 1234.6 becomes
// 1235. The JSON object and the printed line both use it, so the bound reads the same in either.
std::string JsonNumber(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.0f", v);
  return b;
}

// The answer as one JSON object: the value, the bound, each part.
std::string PlanJson(const char* file, const plan_seam::Answer& a) {
  std::string j = "{\"file\":" + JsonString(file) + ",\"value\":" + std::to_string(a.value) +
                  ",\"bound\":" + JsonNumber(a.bound) + ",\"rounds\":" + std::to_string(a.rounds) +
                  ",\"optimal\":" + (a.optimal ? "true" : "false") +
                  ",\"stopped_by_time\":" + (a.stopped_by_time ? "true" : "false") + ",\"parts\":{";
  // A comma goes before every part but the first: part a of 3 and part b of 5 give "a":3,"b":5,
  // and an empty list leaves {}.
  for (std::size_t i = 0; i < a.parts.size(); ++i)
    j += (i ? "," : "") + JsonString(a.parts[i].name) + ":" + std::to_string(a.parts[i].value);
  return j + "},\"words\":" + JsonString(a.words) + "}\n";
}

// CLI11 fills the fields while it parses the command line, and the stored action then calls
// operator(). That makes the checks both ways of developing share, then hands over to Optimise or
// carries on from the previous month itself. In both, the month file is written last, so a refusal
// before that leaves it as it was.
struct DevelopCommand {
  int month = 0;
  int year = 0;
  bool cond = false;
  bool force = false;
  bool even_if_open = false;
  bool optimise = false;
  // 0 means --from was not given, since the option accepts only 1 to 31.
  int from = 0;
  // 0 means --time was not given, since the option accepts only positive numbers.
  double seconds = 0;
  bool json = false;

  // The month shown optimised and written as fn.
  // The team's month optimised and written as fn; published: fn holds
  // the month to re-plan.
  int Optimise(const char* fn, bool published, const Month& team) const {
    plan_seam::Request r;
    r.month = team;
    if (published) {
      Result<Month> file = ReadMonthFile(fn);
      if (!file) {
        std::fprintf(stderr, "orsel-cli: %s; nothing was developed\n", file.why().c_str());
        return EXIT_FAILED;
      }
      // Everything but the shifts comes from the file to re-plan; they come from the folder's
      // team, as in LoadMonth.
      r.month = *file;
      r.month.shifts = team.shifts;
    }
    // Set in both cases, over whatever the file or the team carried: true for a month to re-plan,
    // false for a new one.
    r.month.developed = published;
    r.from_day = from;
    r.seconds = seconds;
    r.threads = PLAN_THREADS;
    const Result<plan_seam::Answer> a = plan_seam::RunPlan(r);
    if (!a) {
      std::fprintf(stderr, "orsel-cli: %s; nothing was developed\n", a.why().c_str());
      return EXIT_FAILED;
    }
    // An answer can arrive without an error and still have no month to save. Each reason gets a
    // line of its own before the refusal.
    if (!a->impossible.empty()) {
      for (const std::string& why : a->impossible) std::fprintf(stderr, "orsel-cli: %s\n", why.c_str());
      std::fprintf(stderr, "orsel-cli: the rules cannot all hold; nothing was developed\n");
      return EXIT_FAILED;
    }
    const Status written = WriteMonthFile(fn, a->month);
    if (!written) {
      std::fprintf(stderr, "orsel-cli: cannot write %s: %s; nothing was written\n", fn, written.why().c_str());
      return EXIT_FAILED;
    }
    // Not a failure: the month is already saved and the exit code stays EXIT_DONE. It goes to
    // standard error so that with --json standard output holds the object alone.
    if (a->stopped_by_time) std::fprintf(stderr, "orsel-cli: stopped at the time limit: the best month so far\n");
    if (json) {
      std::fputs(PlanJson(fn, *a).c_str(), stdout);
    } else {
      std::printf("%s: %s %d optimised, %d %s: %s (value %lld, bound %s)\n", fn, stm[team.month - 1], team.year,
                  a->month.workers, a->month.workers == 1 ? "worker" : "workers", a->words.c_str(), a->value,
                  JsonNumber(a->bound).c_str());
    }
    return EXIT_DONE;
  }

  int operator()() const {
    // Taken before the team, the absences and the month files are read, so that the reading and
    // the writing happen under one hold.
    if (!HoldFolder(even_if_open)) return EXIT_FAILED;
    // A team that is not the folder's would replace the real month.
    const std::optional<Month> team = FolderTeam(TeamUse::Developed);
    if (!team) return EXIT_FAILED;
    Month m = *team;
    m.month = month;
    m.year = year;
    // Room for twelve characters and the closing zero; Gen2024.ORS takes eleven.
    char fn[13];
    MeseFile(fn, static_cast<unsigned char>(m.month), m.year);
    // This holds for --optimise too: re-planning a month file there is needs --force.
    if (dos::exists(fn) && !force) {
      std::fprintf(stderr, "orsel-cli: %s exists already; give --force to overwrite it\n", fn);
      return EXIT_FAILED;
    }
    AbsenceBook book;
    // A failed read ends the command whichever way the month is developed, though the book itself
    // is passed only to Develop.
    if (!ReadAbsences(m, &book)) {
      std::fprintf(stderr, "orsel-cli: nothing was developed\n");
      return EXIT_FAILED;
    }
    // Only --optimise reads the file that is there: the published month.
    const bool unreadable = MonthFileUnreadable(fn);
    // A file that cannot be read does not count as published, so --optimise then plans the month
    // from the team alone.
    const bool published = optimise && !unreadable && dos::exists(fn);
    // The month written below takes the place of this file, so its bytes are copied first, and a
    // failed copy ends the command.
    if (unreadable) {
      const std::string bak = BackupName(fn);
      const Status kept = CopyWhole(fn, bak.c_str());
      if (!kept) {
        std::fprintf(stderr, "orsel-cli: %s cannot be read and its bytes cannot be kept (%s); nothing was written\n", fn,
                     kept.why().c_str());
        return EXIT_FAILED;
      }
      std::fprintf(stderr, "orsel-cli: %s cannot be read: its bytes are kept as %s\n", fn, bak.c_str());
    }
    if (optimise) return Optimise(fn, published, m);
    const PreviousMonth previous = ReadPreviousMonth(m.month, m.year);
    // A damaged previous month is told but does not stop the command.
    if (!previous.damaged.name.empty())
      std::fprintf(stderr, "orsel-cli: %s %s: the rotation starts afresh\n", previous.damaged.name.c_str(),
                   previous.damaged.why.c_str());
    // With no previous month to follow, Develop gets a null pointer in its place.
    m = Develop(m, cond ? 1 : 0, previous.month ? &*previous.month : nullptr, &book);
    // Cleared so that an error left by an earlier call is not given as the reason, and copied
    // right after the write, before other calls can change it. When it is still 0 the message
    // leaves the reason out.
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
  // Shared with the stored action, because the command runs after this function has returned.
  auto d = std::make_shared<DevelopCommand>();
  CLI::App* sub = app.add_subcommand(
      "develop",
      "Develop a month as \"Sviluppa norm.\" (or \"Sviluppa cond.\") does, honouring the absences of Assenze.txt, and "
      "save its month file");
  sub->add_option("MONTH", d->month, "Month, 1 to 12")->required()->check(CLI::Range(1, 12));
  sub->add_option("YEAR", d->year, "Year, in full (2024)")->required()->check(CLI::Range(ANNO_MIN, ANNO_MAX));
  CLI::Option* cond = sub->add_flag("--cond", d->cond, "Conditional development: shift D first, at most once a week each");
  CLI::Option* optimise = sub->add_flag(
      "--optimise", d->optimise,
      "Develop as \"Ottimizza\" does: every rule of the team kept, the figures met, requests honoured, fair over the "
      "year; with --force, re-plan the month file there is, changing as few cells as possible");
  optimise->excludes(cond);
  sub->add_option("--from", d->from, "With --optimise on a month file: keep every cell before this day")
      ->check(CLI::Range(1, 31))
      ->needs(optimise);
  sub->add_option("--time", d->seconds, "With --optimise: stop after this many seconds with the best month so far")
      ->check(CLI::PositiveNumber)
      ->needs(optimise);
  sub->add_flag("--json", d->json, "With --optimise: print the value, its parts and the solver's bound as JSON")
      ->needs(optimise);
  sub->add_flag("--force", d->force, "Overwrite the month's file when it exists");
  AddOpenWindowFlag(sub, d->even_if_open);
  // Parsing only stores the action. Run calls it after entering the -C folder, so the relative
  // file names above are looked up there.
  sub->callback([d, &action] { action = [d] { return (*d)(); }; });
}
