// orsel-plan: the optimiser's helper the window and orsel-cli run, in the
// data folder. It reads a request (rota/plan/seam/request.h) on its
// standard input, the month before, the year's months, Assenze.txt and
// Regole.txt from the folder, and writes a progress line a round and then its answer on
// its standard output, or why it could not on its standard error with an
// exit status that says what failed (plan_seam::HelperExit). Its input
// closing (or a "stop" line) asks for the best month so far.
// A program of its own because it alone loads the solver's libraries: the
// window and orsel-cli start without them.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "platform/dos.h"
#include "platform/helper_program.h"
#include "rota/core/absences.h"
#include "rota/core/continuation.h"
#include "rota/core/month_file.h"
#include "rota/core/team_rules.h"
#include "rota/plan/develop.h"
#include "rota/plan/seam/request.h"

namespace {

std::atomic<bool> stop{false};
// The answer's own descriptor: standard output itself goes nowhere, so that
// nothing a library prints there can come between the lines.
int answer = STDOUT_FILENO;

bool Say(const std::string& text) { return platform::write_whole(answer, text); }

// The request: up to its "end" line.
Result<plan_seam::Request> ReadRequest() {
  std::string in;
  char c;
  while (in.size() < 4 || in.compare(in.size() - 4, 4, "end\n") != 0 ||
         (in.size() > 4 && in[in.size() - 5] != '\n')) {
    const ssize_t n = ::read(STDIN_FILENO, &c, 1);
    if (n == 1) in += c;
    else if (n == 0 || errno != EINTR) return Fail("orsel-plan: the request ends early");
  }
  return plan_seam::DecodeRequest(in);
}

// Then the input is watched: its end, or a line, stops the rounds.
void Watch() {
  char c;
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, &c, 1);
    if (n == 1 && c != '\n') continue;
    if (n < 0 && errno == EINTR) continue;
    stop = true;
    return;
  }
}

}  // namespace

int main() {
  answer = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
  const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (answer < 0 || nowhere < 0 || ::dup2(nowhere, STDOUT_FILENO) < 0) {
    std::perror("orsel-plan: standard output");
    return plan_seam::HELPER_FAILED;
  }
  ::close(nowhere);
  Result<plan_seam::Request> request = ReadRequest();
  if (!request) {
    std::fprintf(stderr, "%s\n", request.why().c_str());
    return plan_seam::HELPER_FAILED;
  }
  std::thread(Watch).detach();
  const Month& month = request->month;
  Result<AbsenceBook> book = AbsenceBook::Read(ABSENCE_FILE);
  if (!book) {
    std::fprintf(stderr, "%s: %s\n", ABSENCE_FILE, book.why().c_str());
    return plan_seam::ABSENCES_UNREADABLE;
  }
  Result<TeamRules> rules = TeamRules::Read(RULES_FILE);
  if (!rules) {
    std::fprintf(stderr, "%s: %s\n", RULES_FILE, rules.why().c_str());
    return plan_seam::RULES_UNREADABLE;
  }
  const MonthLimits limits = rules->LimitsFor(month);
  PreviousMonth previous = ReadPreviousMonth(month.month, month.year);
  if (previous.month) previous.month->shifts = month.shifts;
  plan::MonthInputs in;
  in.month = month;
  in.previous = previous.month ? &*previous.month : nullptr;
  in.book = &*book;
  in.limits = &limits;
  in.from_day = request->from_day;
  for (int m = 1; m < month.month; ++m) {
    char fn[13];
    MeseFile(fn, static_cast<unsigned char>(m), month.year);
    if (!dos::exists(fn)) continue;
    Result<Month> read = ReadMonthFile(fn);
    if (!read) continue;  // a damaged month counts nothing, as in the year
    read->shifts = month.shifts;
    in.year.push_back(*read);
  }
  plan::RoundsOptions o = plan::MonthBudget(plan::BuildMonthModel(in).model);
  o.seconds = request->seconds;
  o.threads = request->threads;
  o.progress = [](const plan::Progress& p) {
    plan_seam::Progress line{p.round, p.rounds, p.broken, p.best.total, p.bound, p.words};
    Say(plan_seam::ProgressLine(line));
    return !stop;
  };
  const plan::MonthPlan plan = plan::PlanMonth(in, o);
  plan_seam::Answer a;
  a.impossible = plan.impossible;
  a.month = plan.month;
  const plan::Outcome& out = plan.outcome;
  const plan::Score& s = out.score;
  a.value = s.total;
  a.bound = out.bound;
  a.rounds = out.rounds;
  a.optimal = out.optimal;
  a.stopped_by_time = out.stopped_by_time;
  a.stopped = out.stopped;
  a.words = plan.words;
  for (const plan::PartValue& p : plan.parts) a.parts.push_back({plan::NameOfPart(p.part).json, p.value});
  if (!Say(plan_seam::EncodeAnswer(a))) {
    std::perror("orsel-plan: standard output");
    return plan_seam::HELPER_FAILED;
  }
  return 0;
}
