// Starts a program for bench/run and notes in LOG, with the monotonic clock
// in microseconds: "spawn T" just before the program starts, "pid N", and
// when it has ended "exit CODE maxrss KIB" (its peak resident memory).
//   bench_launch LOG PROGRAM [ARGS...]
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

namespace {

unsigned long long now_us() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<unsigned long long>(t.tv_sec) * 1000000u + static_cast<unsigned long long>(t.tv_nsec) / 1000u;
}

void note(const char* log, const char* what, unsigned long long value, const char* more = "") {
  FILE* f = std::fopen(log, "a");
  if (!f) return;
  std::fprintf(f, "%s %llu%s\n", what, value, more);
  std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s LOG PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  const char* log = argv[1];
  pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    note(log, "spawn", now_us());
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  note(log, "pid", static_cast<unsigned long long>(pid));
  int status = 0;
  rusage ru{};
  if (wait4(pid, &status, 0, &ru) != pid) return 2;
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  char rss[32];
  std::snprintf(rss, sizeof rss, " maxrss %ld", ru.ru_maxrss);
  note(log, "exit", static_cast<unsigned long long>(code), rss);
  return code;
}
