// plan WORKERS [--threads T] [--time S] [--nodes N] [--cells N]
// [--rounds N] [--patience N]: "Ottimizza" on a month of WORKERS
// workers (March, 31 days, three shifts with hours, contracts and skills
// in Regole.txt's lines, 5% absences and 5% requests, the month before
// developed as specified) and prints, as "name value"
// lines, when the best month first broke no hard rule with every figure
// met, when the result came, its value, the bound, and the peak memory.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "rota/core/check.h"
#include "rota/core/generation.h"
#include "rota/core/team_rules.h"
#include "rota/plan/develop.h"

namespace {

Month Team(int workers, int month) {
  Month m = DefaultTeam();
  m.month = month;
  m.year = 2027;
  m.workers = workers;
  const auto share = [&](int per30) { return (per30 * workers + 15) / 30; };
  m.staffing = Staffing{{share(6), share(5), share(4), 0}, {share(4), share(4), share(3), 0}};
  const char* desc[] = {"Mattina 6-14", "Pomeriggio 14-22", "Notte 22-6"};
  for (int s = 0; s < 3; ++s) std::strcpy(m.shifts.desc[s], desc[s]);
  for (int w = 0; w < workers; ++w) std::snprintf(m.row[w].nom, sizeof m.row[w].nom, "Lavoratore %d", (w + 1) % 1000);
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  // plan --peak-of COMMAND...: the peak memory of another program, in KiB.
  if (argc > 2 && std::strcmp(argv[1], "--peak-of") == 0) {
    const pid_t pid = fork();
    if (pid == 0) {
      execv(argv[2], argv + 2);
      _exit(127);
    }
    int status = 0;
    rusage u{};
    if (pid < 0 || wait4(pid, &status, 0, &u) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
    std::printf("peak_kib %ld\n", u.ru_maxrss);
    return 0;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: plan WORKERS [--threads T] [--time S] [--nodes N] [--cells N] [--rounds N] [--patience N]\n");
    return 2;
  }
  const int workers = std::atoi(argv[1]);
  int threads = 1;
  double seconds = 0;
  long nodes = 0;
  int cells = 0, rounds = 0, patience = -1;
  double gap = 0;
  for (int i = 2; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--threads") == 0) threads = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--time") == 0) seconds = std::atof(argv[i + 1]);
    if (std::strcmp(argv[i], "--nodes") == 0) nodes = std::atol(argv[i + 1]);
    if (std::strcmp(argv[i], "--cells") == 0) cells = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--patience") == 0) patience = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--gap") == 0) gap = std::atof(argv[i + 1]);
  }
  const Month before = Develop(Team(workers, 2), 0);
  const Month month = Team(workers, 3);
  AbsenceBook book = AbsenceBook::Created(month.shifts);
  std::minstd_rand pick(7);
  for (int w = 0; w < workers; ++w)
    for (int d = 1; d <= 31; ++d) {
      const unsigned r = pick() % 100;
      if (r < 5) book.Add({NameOf(month.row[w]), {2027, static_cast<unsigned char>(d), 3}, {2027, static_cast<unsigned char>(d), 3}, 'F'});
      else if (r < 10) book.Add({NameOf(month.row[w]), {2027, static_cast<unsigned char>(d), 3}, {2027, static_cast<unsigned char>(d), 3}, 'R'});
    }
  // Contracts and skills as Regole.txt gives them: every fifth worker part
  // time, every seventh without nights, every eleventh never on Saturdays.
  std::string rules;
  for (int w = 0; w < workers; ++w) {
    const std::string name = NameOf(month.row[w]);
    if (w % 5 == 4) rules += name + ";giorni=10-14\r\n";
    if (w % 7 == 6) rules += name + ";turni=AB\r\n";
    if (w % 11 == 10) rules += name + ";mai=sa\r\n";
  }
  const MonthLimits limits = TeamRules::FromText(rules).LimitsFor(month);
  plan::MonthInputs in;
  in.month = month;
  in.previous = &before;
  in.book = &book;
  in.limits = &limits;
  const plan::MonthModel mm = plan::BuildMonthModel(in);
  plan::RoundsOptions o = plan::MonthBudget(mm.model);
  o.threads = threads;
  if (nodes) o.nodes = nodes;
  if (cells) o.free_cells = cells;
  if (rounds) o.rounds = rounds;
  if (patience >= 0) o.patience = patience;
  if (gap > 0) o.gap = gap;
  o.seconds = seconds;
  const auto begin = std::chrono::steady_clock::now();
  const auto now = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(); };
  double first_good = -1;
  o.progress = [&](const plan::Progress& p) {
    if (first_good < 0 && p.best.uncovered == 0 && p.broken == 0) first_good = now();
    return true;
  };
  const plan::MonthPlan p = plan::PlanMonth(in, o);
  const double done = now();
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  std::printf("workers %d\nno_hard_break_all_figures_s %.3f\nresult_s %.3f\nvalue %lld\nbound %.0f\nrounds %d\n"
              "broken %zu\npeak_kib %ld\nwords %s\n",
              workers, first_good, done, p.outcome.score.total, p.outcome.bound, p.outcome.rounds,
              p.impossible.size(), u.ru_maxrss, p.words.c_str());
  return p.impossible.empty() ? 0 : 1;
}
