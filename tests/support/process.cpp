/*
 * Starts other programs and waits for them, or watches a running one through its entry in /proc.
 * Run lets the child write to two temporary files and reads them only after it has ended, while
 * Shell drains a pipe as the command writes.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace support {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

}  // namespace

Ran Run(const std::vector<std::string>& args) {
  // Files, not pipes: a child that fills one pipe while we read the other
  // would never end.
  static int runs = 0;
  // The process id keeps test programs running side by side apart, the counter the calls within
  // one.
  const std::string tag = std::to_string(::getpid()) + "-" + std::to_string(++runs);
  const fs::path out = fs::temp_directory_path() / ("orsel-run-out-" + tag);
  const fs::path err = fs::temp_directory_path() / ("orsel-run-err-" + tag);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  Ran r;
  pid_t pid;
  // posix_spawn does not search PATH, so argv[0] has to be a path. With no arguments or a failed
  // start the code stays -1.
  if (!args.empty() && posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by signal 9 gives 128 + 9 = 137.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&fa);
  r.out = Slurp(out);
  r.err = Slurp(err);
  fs::remove(out);
  fs::remove(err);
  return r;
}

int Shell(const std::string& cmd, std::string& out) {
  std::FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return -1;
  char buf[512];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  const int status = ::pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool EndsWithin(pid_t pid, int ms) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    // The state is the field after the name, which is in parentheses.
    const std::string stat = Slurp("/proc/" + std::to_string(pid) + "/stat");
    // The last parenthesis is the one wanted, since the name may hold some itself: in "12 (a) b) S
    // 1" the state S stands two places after it.
    const std::size_t close = stat.rfind(')');
    const char state = close != std::string::npos && close + 2 < stat.size() ? stat[close + 2] : '?';
    if (stat.empty() || state == 'Z' || state == 'X') return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace support
