#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>

#include "tests/support/process.h"
#include "tests/unit/dos/scratch.h"

namespace dos_test {
namespace {

class Printer : public Scratch {
 protected:
  // A spooler in bin/ that keeps what it is given in printed<n>, and exits
  // with the status of the list, one per run (then 0).
  void fake_lp(const std::string& statuses) {
    fs::create_directory("bin");
    std::string here = fs::current_path().string();
    put("bin/lp",
        "#!/bin/sh\n"
        "n=$(cat '" + here + "/runs' 2>/dev/null || echo 0)\n"
        "echo $((n+1)) > '" + here + "/runs'\n"
        "cat > '" + here + "/printed'$n\n"
        "set -- " + statuses + " 0 0 0 0\n"
        "shift $n\n"
        "exit $1\n");
    fs::permissions("bin/lp", fs::perms(0755));
    ::setenv("PATH", (here + "/bin:/usr/bin:/bin").c_str(), 1);
  }
  int print(const char* device, const std::string& bytes) {
    std::FILE* f = dos::fopen(device, "wt");
    if (f == nullptr) return -2;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    return std::fclose(f);
  }
};

TEST_F(Printer, SpoolsTheReportAsUtf8WithCrLf) {
  fake_lp("");
  for (const char* device : {"PRN", "prn", "Prn:"}) {
    fs::remove("runs");
    EXPECT_EQ(print(device, "\xC9\xCD\xBB\n\xBA\xB0\xBA\n\x0C"), 0) << device;
    EXPECT_EQ(get("printed0"), "\u2554\u2550\u2557\r\n\u2551\u2591\u2551\r\n\f") << device;
  }
  EXPECT_FALSE(fs::exists("PRN"));
  EXPECT_EQ(dos::fopen("PRN", "rt"), nullptr);
}

TEST_F(Printer, MissingSpoolerIsADeviceError) {
  fs::create_directory("empty");
  ::setenv("PATH", (fs::current_path() / "empty").c_str(), 1);
  dos::harderr(recording_handler);
  answers = {Answer::retry, Answer::fail};
  EXPECT_EQ(print("PRN", "page\n"), EOF);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].code, dos::CE_GENERAL_FAILURE);
  EXPECT_NE(calls[0].ax & 0x8000, 0);
  EXPECT_LT(calls[0].ax, 0);
}

TEST_F(Printer, RetryRunsTheSpoolerAgain) {
  fake_lp("1 3");
  dos::harderr(recording_handler);
  answers = {Answer::retry, Answer::retry};
  EXPECT_EQ(print("PRN", "ok\n"), 0);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(get("printed2"), "ok\r\n");
}

TEST_F(Printer, CancelAfterAFailingSpoolerFailsTheClose) {
  fake_lp("1");
  dos::harderr(recording_handler);
  answers = {Answer::cancel};
  EXPECT_EQ(print("PRN", "x\n"), EOF);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(get("runs"), "1\n");
}

TEST_F(Printer, SpoolerThatReadsNothingDoesNotEndTheProgram) {
  fs::create_directory("bin");
  put("bin/lp", "#!/bin/sh\nexit 0\n");
  fs::permissions("bin/lp", fs::perms(0755));
  ::setenv("PATH", (fs::current_path() / "bin").c_str(), 1);
  dos::harderr(recording_handler);
  EXPECT_EQ(print("PRN", std::string(1 << 20, 'x')), EOF);  // more than a pipe holds
  EXPECT_EQ(calls.size(), 1u);
}

// A spooler that stops reading is stopped once the time limit has passed
// since the last byte it took: the call fails as a device error, and
// neither it nor what it started is left. (One that hangs after reading it
// all: the journey of "Stampa".) The limit is lowered, yet long enough for
// a shell to start on a busy machine; the spooler takes a part of the report
// once it has said what it started.
TEST_F(Printer, SpoolerThatStopsReadingIsStoppedAndReaped) {
  fs::create_directory("bin");
  put("bin/lp", "#!/bin/sh\nsleep 300 &\necho $! > sleeper\nhead -c 65536 > /dev/null\nwait\n");
  fs::permissions("bin/lp", fs::perms(0755));
  ::setenv("PATH", (fs::current_path().string() + "/bin:/usr/bin:/bin").c_str(), 1);
  dos::testing::spooler_time_limit_ms(2000);
  dos::harderr(recording_handler);
  answers = {Answer::cancel};
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(print("PRN", std::string(1 << 20, 'x')), EOF);  // more than a pipe holds
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15)) << "the default limit was used";
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_LT(calls[0].ax, 0);
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "a child left behind";
  const std::string sleeper = get("sleeper");
  ASSERT_FALSE(sleeper.empty()) << "the spooler was stopped before it started its child";
  EXPECT_TRUE(support::EndsWithin(std::stoi(sleeper))) << "what the spooler started runs on";
}

// While the handler answers, the platform says why the spooler failed,
// from what the spooler said in English (its messages asked for so) or how
// it ended; after the answer, nothing.
TEST_F(Printer, TheHandlerIsToldWhyTheSpoolerFailed) {
  using dos::DeviceFault;
  const struct {
    const char* how;
    std::string lp;  // the script; empty: no lp at all
    DeviceFault fault;
    int status;
  } rows[] = {
      {"no lp on PATH", "", DeviceFault::spooler_missing, 0},
      {"no default printer", "cat >/dev/null; echo 'lp: Error - No default destination.' >&2; exit 1",
       DeviceFault::no_printer, 0},
      {"an unknown printer", "cat >/dev/null; echo 'lp: Error - The printer or class does not exist.' >&2; exit 1",
       DeviceFault::unknown_printer, 0},
      {"no scheduler", "cat >/dev/null; echo 'lp: Error - Scheduler not responding.' >&2; exit 1",
       DeviceFault::no_service, 0},
      {"another failure", "cat >/dev/null; exit 3", DeviceFault::spooler_failed, 3},
      {"messages asked in English", "cat >/dev/null; [ \"$LC_MESSAGES\" = C ] && [ -z \"$LC_ALL\" ] || exit 9; exit 4",
       DeviceFault::spooler_failed, 4},
  };
  ::setenv("LC_ALL", "it_IT.UTF-8", 1);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.how);
    fs::remove_all("bin");
    fs::create_directory("bin");
    if (!r.lp.empty()) {
      put("bin/lp", "#!/bin/sh\n" + r.lp + "\n");
      fs::permissions("bin/lp", fs::perms(0755));
    }
    ::setenv("PATH", (fs::current_path().string() + "/bin" + (r.lp.empty() ? "" : ":/usr/bin:/bin")).c_str(), 1);
    dos::harderr(recording_handler);
    calls.clear();
    answers = {Answer::cancel};
    EXPECT_EQ(print("PRN", "page\n"), EOF);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].why.fault, r.fault);
    if (r.fault == DeviceFault::spooler_failed) {
      EXPECT_EQ(calls[0].why.status, r.status);
    }
    EXPECT_EQ(dos::device_trouble().fault, DeviceFault::none);
  }
  ::unsetenv("LC_ALL");
}

// The job goes with the title last set; what a failing spooler says
// reaches the program's standard error.
TEST_F(Printer, JobHasItsTitleAndTheSpoolersWordsReachStandardError) {
  fs::create_directory("bin");
  put("bin/lp", "#!/bin/sh\nprintf '%s|' \"$@\" > args\ncat > /dev/null\necho 'lp: the printer is on fire' >&2\nexit 1\n");
  fs::permissions("bin/lp", fs::perms(0755));
  ::setenv("PATH", (fs::current_path().string() + "/bin:/usr/bin:/bin").c_str(), 1);
  dos::harderr(recording_handler);
  answers = {Answer::cancel};
  dos::printer_title("Orsel Dicembre 2026 \x85");
  std::fflush(stderr);
  const int saved = ::dup(2);
  const int err = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::dup2(err, 2);
  const int r = print("PRN", "page\n");
  ::dup2(saved, 2);
  ::close(err);
  ::close(saved);
  dos::printer_title("");
  EXPECT_EQ(r, EOF);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(get("args"), "-t|Orsel Dicembre 2026 \u00E0|");
  EXPECT_NE(get("stderr.txt").find("lp: the printer is on fire"), std::string::npos);
}

}  // namespace
}  // namespace dos_test
