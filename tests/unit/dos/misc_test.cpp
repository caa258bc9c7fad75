#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

#include "platform/folder_lock.h"

#include "tests/unit/dos/scratch.h"

namespace dos_test {
namespace {

TEST(Date, IsTodayInLocalTime) {
  dos::dosdate d{};
  std::time_t before = std::time(nullptr);
  dos::getdate(&d);
  std::tm t{};
  ::localtime_r(&before, &t);
  // Around midnight the two readings may fall on different days.
  if (t.tm_hour == 23 && t.tm_min == 59) GTEST_SKIP();
  EXPECT_EQ(d.da_year, t.tm_year + 1900);
  EXPECT_EQ(d.da_mon, t.tm_mon + 1);
  EXPECT_EQ(d.da_day, t.tm_mday);
}

// The folder's lock goes with the process into a program it execs only when
// asked: the command line's export runs its helper so, and the lock must
// hold while the helper writes.
TEST(FolderLock, HeldAcrossExecOnlyWhenKept) {
  support::ScratchFolder folder;
  for (bool keep : {false, true}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (platform::lock_folder() != platform::FolderLock::alone) ::_exit(9);
      if (keep) platform::keep_folder_lock_across_exec();
      ::execl("/bin/sh", "sh", "-c", "exec flock -n -x . true", static_cast<char*>(nullptr));
      ::_exit(8);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), keep ? 1 : 0) << (keep ? "kept" : "not kept");
  }
}

TEST(Heap, RunsOutWhenTold) {
  dos::testing::fail_allocations_after(2);
  void* a = dos::farmalloc(100);
  void* b = dos::farmalloc(100);
  EXPECT_NE(a, nullptr);
  EXPECT_NE(b, nullptr);
  // The two allowed allocations are spent, so even one byte is refused, and refused again until
  // reset().
  EXPECT_EQ(dos::farmalloc(1), nullptr);
  EXPECT_EQ(dos::farmalloc(1), nullptr);
  dos::testing::reset();
  void* c = dos::farmalloc(1 << 20);
  EXPECT_NE(c, nullptr);
  for (void* p : {a, b, c}) dos::farfree(p);
}

}  // namespace
}  // namespace dos_test
