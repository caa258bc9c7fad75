#include "rota/plan/seam/run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/program_folder.h"
#include "rota/core/absences.h"
#include "rota/core/team_rules.h"

extern char** environ;

namespace plan_seam {
namespace {

std::string HelperPath() {
  const std::string dir = platform::program_folder();
  if (dir.empty()) return {};
  for (const std::string& path : {dir + ORSEL_PLAN_HELPER, dir + ORSEL_HELPER_FROM_BIN "/" ORSEL_PLAN_HELPER})
    if (::access(path.c_str(), X_OK) == 0) return path;
  return {};
}

// Writes all of text to fd; a helper that ended early must not take the
// program with it (SIGPIPE held and taken back).
bool WriteAll(int fd, const std::string& text) {
  sigset_t pipe_sig, old_mask;
  sigemptyset(&pipe_sig);
  sigaddset(&pipe_sig, SIGPIPE);
  ::pthread_sigmask(SIG_BLOCK, &pipe_sig, &old_mask);
  std::size_t done = 0;
  bool ok = true;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (!sigismember(&old_mask, SIGPIPE)) {
    timespec zero{};
    while (::sigtimedwait(&pipe_sig, nullptr, &zero) > 0) {
    }
  }
  ::pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
  return ok;
}

void Close(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

bool PlanHelperInstalled() { return !HelperPath().empty(); }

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
  constexpr const char* NOT_STARTED = "avvio non riuscito";
  int in[2], out[2], err[2];
  if (::pipe2(in, O_CLOEXEC) != 0) return Failed(std::string("cannot start the optimiser: ") + std::strerror(errno), NOT_STARTED);
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    const int e = errno;
    for (int fd : {in[0], in[1]}) ::close(fd);
    return Failed(std::string("cannot start the optimiser: ") + std::strerror(e), NOT_STARTED);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
  std::string arg0 = path;
  char* argv[] = {arg0.data(), nullptr};
  const int rc = ::posix_spawn(&pid_, path.c_str(), &actions, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  for (int fd : {in[0], out[1], err[1]}) ::close(fd);
  if (rc != 0) {
    for (int fd : {in[1], out[0], err[0]}) ::close(fd);
    pid_ = -1;
    return Failed("cannot start " + path + ": " + std::strerror(rc), NOT_STARTED);
  }
  to_ = in[1];
  from_ = out[0];
  from_err_ = err[0];
  // The request is small: it fits the pipe, and the helper reads it first.
  if (!WriteAll(to_, EncodeRequest(r))) Close(to_);
  return {};
}

bool PlanRun::Poll(int wait_ms, std::vector<Progress>* seen) {
  if (ended_ || pid_ < 0) return false;
  pollfd p[2] = {{from_, POLLIN, 0}, {from_err_, POLLIN, 0}};
  std::string* into[2] = {&out_, &err_};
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
  for (std::size_t nl; (nl = out_.find('\n', parsed_)) != std::string::npos; parsed_ = nl + 1) {
    Progress pr;
    if (seen && ReadProgressLine(std::string_view(out_).substr(parsed_, nl - parsed_), &pr)) seen->push_back(pr);
  }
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
  for (const Progress& p : seen)
    if (progress) progress(p);
  return run.Finish();
}

}  // namespace plan_seam
