// The calendar folder's two-step swap, the way of file systems without
// exchange-rename (vfat, exfat): this program's renameat2 refuses the
// exchange as they do, and a child killed between the two steps shows what
// a kill there leaves and what the next export or start-up makes of it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "rota/export/seam/export.h"
#include "rota/export/seam/output.h"
#include "tests/support/folder.h"
#include "tests/support/month.h"

namespace {

std::atomic<bool> no_exchange{false};  // renameat2 refuses RENAME_EXCHANGE
std::atomic<bool> die_after_aside{false};  // the process ends once a folder went aside

}  // namespace

extern "C" int renameat2(int olddirfd, const char* oldpath, int newdirfd, const char* newpath, unsigned int flags) {
  if (no_exchange && (flags & RENAME_EXCHANGE)) {
    errno = EINVAL;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_renameat2, olddirfd, oldpath, newdirfd, newpath, flags));
}

extern "C" int rename(const char* oldpath, const char* newpath) {
  const int r = static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, oldpath, AT_FDCWD, newpath, 0));
  if (r == 0 && die_after_aside && std::strstr(newpath, "-ICS.old.") != nullptr) ::_exit(9);
  return r;
}

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class TwoStepSwap : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string bepi;
    for (int d = 0; d < 31; ++d) bepi += d % 2 ? 'B' : 'L';
    month_ = support::MakeMonth({.month = 3, .year = 2027, .cells = {std::string(31, 'A'), bepi}, .names = {"Anna", "Bepi"}});
    no_exchange = true;
  }
  void TearDown() override { no_exchange = false; }

  bool Export() {
    rota_export::ExportJob job;
    job.format = rota_export::Format::Ics;
    job.month = month_;
    job.out = "Mar2027-ICS";
    job.force = true;
    job.stamp = 1798675200;
    const Status done = rota_export::Export(job);
    EXPECT_TRUE(done) << done.why();
    return done.ok();
  }

  int HiddenFolders() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder_.path())) n += e.path().filename().string()[0] == '.';
    return n;
  }

  support::ScratchFolder folder_;
  Month month_;
};

TEST_F(TwoStepSwap, ReplacesTheFolderWholeAndLeavesNothingBeside) {
  ASSERT_TRUE(Export());
  month_.row[0].tur[0] = 'L';
  ASSERT_TRUE(Export());
  EXPECT_EQ(Read("Mar2027-ICS/001-Anna.ics").find("DTSTART;VALUE=DATE:20270301"), std::string::npos);
  EXPECT_NE(Read("Mar2027-ICS/001-Anna.ics").find("STATUS:CANCELLED"), std::string::npos);
  EXPECT_EQ(HiddenFolders(), 0);
}

// Killed with the old folder aside and the new one not yet in place: the
// name is free, both hidden folders are whole; the sweep (at the next
// export and at the window's start) puts the old one back and drops the new.
TEST_F(TwoStepSwap, KilledBetweenItsStepsTheOldFolderComesBack) {
  ASSERT_TRUE(Export());
  const std::string before = Read("Mar2027-ICS/002-Bepi.ics");
  month_.row[1].tur[0] = 'A';
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    die_after_aside = true;
    Export();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9) << "not killed between the steps";
  EXPECT_FALSE(fs::exists("Mar2027-ICS"));
  EXPECT_EQ(HiddenFolders(), 2);
  rota_export::SweepCalendarLeftovers("");
  EXPECT_EQ(Read("Mar2027-ICS/002-Bepi.ics"), before);
  EXPECT_EQ(HiddenFolders(), 0);
  // The next export goes on from the folder put back.
  ASSERT_TRUE(Export());
  EXPECT_NE(Read("Mar2027-ICS/002-Bepi.ics"), before);
}

}  // namespace
