// Whole-process timing for bench/run: runs two commands in turn, RUNS times
// each, and prints one line a run, "a MICROSECONDS" or "b MICROSECONDS", from
// just before the child is started to its end (its output goes nowhere).
// Ends with 1 when a run fails.
//   bench_process RUNS COMMAND-A... -- COMMAND-B...
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

unsigned long long now_us() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<unsigned long long>(t.tv_sec) * 1000000u + static_cast<unsigned long long>(t.tv_nsec) / 1000u;
}

// The time one run of argv takes, or 0 when it fails.
unsigned long long run(std::vector<char*>& argv, posix_spawn_file_actions_t* quiet) {
  const unsigned long long start = now_us();
  pid_t pid;
  if (posix_spawn(&pid, argv[0], quiet, nullptr, argv.data(), environ) != 0) return 0;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 0;
  return now_us() - start;
}

}  // namespace

int main(int argc, char** argv) {
  int split = 2;
  while (split < argc && std::strcmp(argv[split], "--") != 0) ++split;
  if (argc < 5 || split == 2 || split + 1 >= argc) {
    std::fprintf(stderr, "usage: bench_process RUNS COMMAND-A... -- COMMAND-B...\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  std::vector<char*> a(argv + 2, argv + split), b(argv + split + 1, argv + argc);
  a.push_back(nullptr);
  b.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  for (int i = 0; i < runs; ++i) {
    for (auto* cmd : {&a, &b}) {
      const unsigned long long t = run(*cmd, &quiet);
      if (t == 0) {
        std::fprintf(stderr, "bench_process: %s failed\n", (*cmd)[0]);
        return 1;
      }
      std::printf("%c %llu\n", cmd == &a ? 'a' : 'b', t);
    }
  }
  return 0;
}
