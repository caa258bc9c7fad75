// The real program in a real window, under an Xvfb of its own, driven by
// xdotool: develop the month with the keyboard, save it, exit with Esc and
// "Si". Skipped where Xvfb or xdotool is missing.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool OnPath(const char* tool) { return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0; }

// Starts argv with the given environment additions in folder dir.
pid_t Start(const std::vector<std::string>& args, const std::vector<std::string>& env_extra, const fs::path& dir) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (!dir.empty() && ::chdir(dir.c_str()) != 0) ::_exit(127);
    for (const std::string& e : env_extra) ::putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  return pid;
}

// The exit status of pid, or -1 when it did not end in time.
int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    if (std::chrono::steady_clock::now() >= until) return -1;
    std::this_thread::sleep_for(20ms);
  }
}

std::string Output(const std::string& cmd) {
  std::string out;
  if (std::FILE* p = ::popen(cmd.c_str(), "r")) {
    for (int c; (c = std::fgetc(p)) != EOF;) out += static_cast<char>(c);
    ::pclose(p);
  }
  return out;
}

// This month's file, as the program names it.
std::string MonthFileName() {
  static const char* const prefix[12] = {"Gen", "Feb", "Mar", "Apr", "Mag", "Giu",
                                         "Lug", "Ago", "Set", "Ott", "Nov", "Dic"};
  std::time_t now = std::time(nullptr);
  std::tm t{};
  ::localtime_r(&now, &t);
  return prefix[t.tm_mon] + std::to_string(t.tm_year + 1900) + ".ORS";
}

class OrselWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool missing";
    dir_ = folder_.path();
    for (int n = 140 + ::getpid() % 50; n < 400 && display_.empty(); ++n)
      if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) && !fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
        display_ = ":" + std::to_string(n);
    ASSERT_FALSE(display_.empty());
    xvfb_ = Start({"Xvfb", display_, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {}, {});
    const std::string socket = "/tmp/.X11-unix/X" + display_.substr(1);
    for (int i = 0; i < 250 && !fs::exists(socket); ++i) std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(fs::exists(socket)) << "Xvfb did not start";
  }
  void TearDown() override {
    if (program_ > 0 && WaitFor(program_, 0ms) < 0) {
      ::kill(program_, SIGKILL);
      ::waitpid(program_, nullptr, 0);
    }
    if (xvfb_ > 0) {
      ::kill(xvfb_, SIGTERM);
      ::waitpid(xvfb_, nullptr, 0);
    }
  }

  // Starts the program in dir_ and gives its window the focus; false when
  // no window came. A sanitized build would end with a leak report on what
  // the display libraries keep to the end; the program's own code is
  // leak-checked by the journeys.
  bool StartProgram() {
    program_ = Start({ORSEL_PROGRAM}, {"DISPLAY=" + display_, "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"}, dir_);
    std::string window;
    for (int i = 0; i < 100 && window.empty(); ++i) {
      window = X("search --name Calvendori");
      if (window.empty()) std::this_thread::sleep_for(100ms);
    }
    if (window.empty()) return false;
    window = window.substr(0, window.find('\n'));
    X("windowfocus --sync " + window);
    std::this_thread::sleep_for(500ms);
    return true;
  }

  // xdotool on our display.
  std::string X(const std::string& args) { return Output("DISPLAY=" + display_ + " xdotool " + args + " 2>/dev/null"); }

  support::ScratchFolder folder_{false};  // the program's working folder
  fs::path dir_;
  std::string display_;
  pid_t xvfb_ = -1, program_ = -1;
};

TEST_F(OrselWindow, DevelopSaveAndExitWithTheKeyboard) {
  ASSERT_TRUE(StartProgram());

  // Alt opens "File"; two Rights reach "Azioni", two Downs "Sviluppa norm.".
  // Then "File" "Salva", the message, Esc and "Si".
  for (const char* keys : {"alt", "Right Right Down Down Return", "alt", "Down Return", "Return", "Escape", "s"}) {
    X(std::string("key --delay 150 ") + keys);
    std::this_thread::sleep_for(400ms);
  }
  const int code = WaitFor(program_, 10s);
  if (code >= 0) program_ = -1;
  EXPECT_EQ(code, 0);
  const fs::path file = dir_ / MonthFileName();
  ASSERT_TRUE(fs::exists(file)) << file;
  std::ifstream in(file);
  std::string month, figures, row;
  std::getline(in, month);
  std::getline(in, figures);
  std::getline(in, row);
  EXPECT_EQ(row.substr(0, 12), "Lavoratore 1");
  EXPECT_NE(row.find_first_of("ABCD", 17), std::string::npos) << "the month was not developed: " << row;
}

}  // namespace

// Ended from outside (SIGTERM, as at logout) with a developed month not
// saved: the program ends as the signal ends it and keeps the month in its
// .REC, beside the month file it did not write.
TEST_F(OrselWindow, TerminatedWithAnUnsavedMonthKeepsItInItsRecovery) {
  ASSERT_TRUE(StartProgram());
  for (const char* keys : {"alt", "Right Right Down Down Return"}) {  // "Azioni" "Sviluppa norm."
    X(std::string("key --delay 150 ") + keys);
    std::this_thread::sleep_for(400ms);
  }
  std::this_thread::sleep_for(500ms);
  ::kill(program_, SIGTERM);
  int status = 0;
  pid_t ended = 0;
  for (int i = 0; i < 500 && ended == 0; ++i) {
    ended = ::waitpid(program_, &status, WNOHANG);
    if (ended == 0) std::this_thread::sleep_for(20ms);
  }
  ASSERT_EQ(ended, program_) << "the program did not end on SIGTERM";
  program_ = -1;
  ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  std::string rec = MonthFileName();
  rec.replace(rec.size() - 3, 3, "REC");
  EXPECT_FALSE(fs::exists(dir_ / MonthFileName()));
  std::ifstream in(dir_ / rec);
  std::string month, figures, row;
  std::getline(in, month);
  std::getline(in, figures);
  std::getline(in, row);
  ASSERT_GE(row.size(), 18u) << rec << " is missing or short";
  EXPECT_NE(row.find_first_of("ABCD", 17), std::string::npos) << "the developed month was not kept: " << row;
}
