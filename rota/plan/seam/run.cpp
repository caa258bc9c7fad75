/*
 * Runs the helper as a child process behind three pipes and turns what it prints into progress and
 * one answer. Start launches it and sends the request, Poll gathers both output pipes into out_
 * and err_ until they close and then reaps the child, and Finish drains what is left and decodes
 * it. RunPlan strings these together for a caller that blocks. A descriptor of -1 means closed,
 * and pid_ of -1 means nothing to wait for.
 */
#include "rota/plan/seam/run.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/helper_program.h"
#include "rota/core/absences.h"
#include "rota/core/team_rules.h"

namespace plan_seam {
namespace {

std::string HelperPath() { return platform::find_helper(ORSEL_PLAN_HELPER, ORSEL_HELPER_FROM_BIN); }

// Writes all of text to fd; a helper that ended early must not take the
// program with it.
bool WriteAll(int fd, const std::string& text) {
  const platform::PipeSignalHeld held;
  return platform::write_whole(fd, text);
}

// Resetting to -1 makes a second close harmless and lets poll pass over the descriptor.
void Close(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

bool PlanHelperInstalled() { return !HelperPath().empty(); }

// After Finish pid_ is -1 and nothing is left to do; otherwise the child is reaped here, which can
// block.
PlanRun::~PlanRun() {
  if (pid_ < 0) return;
  Stop();
  while (Poll(-1, nullptr)) {
  }
}

Failure PlanRun::Failed(std::string why, std::string italian) {
  italian_ = std::move(italian);
  return Fail(std::move(why));
}

Status PlanRun::Start(const Request& r) {
  const std::string path = HelperPath();
  if (path.empty())
    return Failed(std::string("the optimiser's helper " ORSEL_PLAN_HELPER " is neither beside the program nor in ") +
                      ORSEL_HELPER_FROM_BIN,
                  ORSEL_PLAN_HELPER " non trovato");
  const Result<platform::Helper> helper = platform::start_helper(path, "the optimiser");
  if (!helper) return Failed(helper.why(), "avvio non riuscito");
  pid_ = helper->pid;
  to_ = helper->to;
  from_ = helper->from;
  from_err_ = helper->from_err;
  // The request is small: it fits the pipe, and the helper reads it first.
  if (!WriteAll(to_, EncodeRequest(r))) Close(to_);
  // A failed write still counts as started: Finish gives the reason from the exit status and
  // standard error. Otherwise to_ stays open, since closing it is the signal to stop.
  return {};
}

bool PlanRun::Poll(int wait_ms, std::vector<Progress>* seen) {
  if (ended_ || pid_ < 0) return false;
  pollfd p[2] = {{from_, POLLIN, 0}, {from_err_, POLLIN, 0}};
  std::string* into[2] = {&out_, &err_};
  // Pointers to the members, so that Close resets them and not the copies in p.
  int* fd[2] = {&from_, &from_err_};
  if (from_ >= 0 || from_err_ >= 0) {
    const int n = ::poll(p, 2, wait_ms);
    if (n < 0 && errno != EINTR) Close(from_), Close(from_err_);
    char buf[65536];
    for (int i = 0; i < 2 && n > 0; ++i) {
      if (p[i].fd < 0 || !p[i].revents) continue;
      const ssize_t got = ::read(p[i].fd, buf, sizeof buf);
      if (got > 0) into[i]->append(buf, static_cast<std::size_t>(got));
      else if (got == 0 || errno != EINTR) Close(*fd[i]);
    }
  }
  // Only whole lines are consumed: with "ab\ncd" parsed_ becomes 3 and "cd" waits for its newline.
  // out_ itself is never trimmed, as Finish decodes all of it.
  for (std::size_t nl; (nl = out_.find('\n', parsed_)) != std::string::npos; parsed_ = nl + 1) {
    Progress pr;
    if (seen && ReadProgressLine(std::string_view(out_).substr(parsed_, nl - parsed_), &pr)) seen->push_back(pr);
  }
  // A timeout or an interrupted wait also returns true; the child is reaped only once both pipes
  // are closed.
  if (from_ >= 0 || from_err_ >= 0) return true;
  while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
  }
  Close(to_);
  ended_ = true;
  return false;
}

void PlanRun::Stop() { Close(to_); }

Result<Answer> PlanRun::Finish() {
  if (pid_ < 0) return Failed("the optimiser was not started", "ottimizzatore non avviato");
  while (Poll(-1, nullptr)) {
  }
  // The child is already reaped, so the destructor must not wait again; a second Finish reports
  // not started.
  pid_ = -1;
  while (!err_.empty() && err_.back() == '\n') err_.pop_back();
  if (!WIFEXITED(status_))
    return Failed("the optimiser's helper stopped: " + std::string(strsignal(WTERMSIG(status_))),
                  "ottimizzatore interrotto");
  if (const int code = WEXITSTATUS(status_); code != 0) {
    const std::string italian = code == ABSENCES_UNREADABLE ? std::string(ABSENCE_FILE) + " illeggibile"
                                : code == RULES_UNREADABLE  ? std::string(RULES_FILE) + " illeggibile"
                                                            : std::string("errore dell'ottimizzatore");
    return Failed(err_.empty() ? "the optimiser's helper failed" : err_, italian);
  }
  Result<Answer> a = DecodeAnswer(out_);
  if (!a) italian_ = "risposta non valida";
  return a;
}

Result<Answer> RunPlan(const Request& r, const std::function<void(const Progress&)>& progress) {
  PlanRun run;
  if (Status s = run.Start(r); !s) return s.failure();
  std::vector<Progress> seen;
  while (run.Poll(-1, &seen)) {
    for (const Progress& p : seen)
      if (progress) progress(p);
    seen.clear();
  }
  // The Poll that returns false may still have added lines.
  for (const Progress& p : seen)
    if (progress) progress(p);
  return run.Finish();
}

}  // namespace plan_seam
