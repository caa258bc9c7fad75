// Running the optimiser's helper `orsel-plan`: the request on its standard
// input, its progress and then its answer on its standard output, why it
// failed on its standard error. Closing its input asks it to stop and
// answer with the best month so far. It is found beside the program (a
// build tree) or in libexec/orsel under the program's prefix (installed),
// from the running executable alone.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/result.h"
#include "rota/plan/seam/request.h"

namespace plan_seam {

class PlanRun {
 public:
  PlanRun() = default;
  PlanRun(const PlanRun&) = delete;
  PlanRun& operator=(const PlanRun&) = delete;
  ~PlanRun();  // a helper still running is stopped and waited for

  Status Start(const Request& r);
  // Takes what the helper said within wait_ms (-1: until it says
  // something): each progress line into seen. False once it has ended.
  bool Poll(int wait_ms, std::vector<Progress>* seen);
  // Asks for the best month so far.
  void Stop();
  // Waits for the end and reads the answer.
  Result<Answer> Finish();
  // Why Start or Finish failed, in Italian (code page 437) for the window,
  // short enough for a message's line (MAXCH); their failure's reason is
  // English, for standard error.
  const std::string& italian() const { return italian_; }

 private:
  Failure Failed(std::string why, std::string italian);

  pid_t pid_ = -1;
  int to_ = -1, from_ = -1, from_err_ = -1;
  std::string out_, err_;
  std::size_t parsed_ = 0;  // of out_, the lines already told
  int status_ = 0;
  bool ended_ = false;
  std::string italian_;
};

// The whole run, for a caller that only waits: progress told as it comes.
Result<Answer> RunPlan(const Request& r, const std::function<void(const Progress&)>& progress = {});

bool PlanHelperInstalled();

}  // namespace plan_seam
