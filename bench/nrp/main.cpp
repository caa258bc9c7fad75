// nrp INSTANCE [--time S] [--threads T] [--rounds N]: solves a benchmark
// instance with the optimiser's engine and prints the roster as CSV
// (employee,day,shift; one line a worked shift, days from 0), then the
// solver's bound and the time on standard error, and last "score N" as the
// benchmark's own scorer counts it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/nrp/instance.h"
#include "bench/nrp/mapping.h"
#include "bench/nrp/scorer.h"
#include "rota/plan/cbc_solver.h"
#include "rota/plan/rounds.h"

int main(int argc, char** argv) {
  std::string path;
  plan::RoundsOptions o;
  // Rounds until the time cap: many small parts, few nodes each (on the
  // 28-day instances made by nrp-generate this gained most in 20 s).
  o.rounds = 1000000;
  o.nodes = 10;
  o.free_cells = 60;
  o.seconds = 10;
  o.threads = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--time" && i + 1 < argc) o.seconds = std::atof(argv[++i]);
    else if (a == "--threads" && i + 1 < argc) o.threads = std::atoi(argv[++i]);
    else if (a == "--rounds" && i + 1 < argc) o.rounds = std::atoi(argv[++i]);
    else if (a == "--nodes" && i + 1 < argc) o.nodes = std::atol(argv[++i]);
    else if (a == "--cells" && i + 1 < argc) o.free_cells = std::atoi(argv[++i]);
    else if (path.empty() && a[0] != '-') path = a;
    else {
      std::fprintf(stderr, "usage: nrp INSTANCE [--time S] [--threads T] [--rounds N] [--nodes N] [--cells N]\n");
      return 2;
    }
  }
  if (path.empty()) {
    std::fprintf(stderr, "usage: nrp INSTANCE [--time S] [--threads T] [--rounds N] [--nodes N] [--cells N]\n");
    return 2;
  }
  const Result<nrp::Instance> in = nrp::ReadInstance(path);
  if (!in) {
    std::fprintf(stderr, "nrp: %s\n", in.why().c_str());
    return 1;
  }
  const auto begin = std::chrono::steady_clock::now();
  const plan::Model m = nrp::ModelOf(*in);
  const std::unique_ptr<plan::Solver> solver = plan::MakeCbcSolver();
  const plan::Outcome out = plan::Optimise(m, *solver, o);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  const nrp::Assignment a = nrp::AssignmentOf(out.roster);
  std::printf("employee,day,shift\n");
  for (std::size_t e = 0; e < a.size(); ++e)
    for (int d = 0; d < in->days; ++d)
      if (a[e][d] >= 0) std::printf("%s,%d,%s\n", in->staff[e].id.c_str(), d, in->shifts[a[e][d]].id.c_str());
  const nrp::Verdict v = nrp::Score(*in, a);
  for (const std::string& b : v.broken) std::fprintf(stderr, "nrp: broken: %s\n", b.c_str());
  std::fprintf(stderr, "nrp: value %lld, bound %.0f, %d rounds, %.2f s%s%s\n", out.score.total, out.bound, out.rounds,
               seconds, out.optimal ? ", optimal" : "", out.stopped_by_time ? ", stopped by the time cap" : "");
  std::printf("score %lld\n", v.broken.empty() ? v.objective : -1);
  return v.broken.empty() ? 0 : 1;
}
