// Saves that fail or die half-way: a write that fails after every possible
// number of bytes, a full disk at each step of a save, a process killed with
// SIGKILL while it writes. Each leaves the previous month file and the
// configuration byte for byte as they were, and a failed save says so.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/dos/testing.h"
#include "rota/core/config_file.h"
#include "rota/core/month_file.h"
#include "rota/core/own_files.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"
#include "tests/fuzz/support.h"
#include "tests/support/folder.h"

namespace {

using dos::testing::Op;

// The file holds exactly these bytes; else how it differs, briefly.
::testing::AssertionResult Same(const char* file, const std::string& want) {
  const std::string got = fuzz::ReadFile(file);
  if (got == want) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  return ::testing::AssertionFailure() << file << " has " << got.size() << " bytes where " << want.size()
                                       << " were, differing from byte " << at;
}

int SaveMonth() { return ScriviFile("Mag2024.ORS"); }
int SaveConfig() { return SaveOptions(); }

struct Kind {
  const char* file;
  int (*save)();
};
const Kind kMonth = {"Mag2024.ORS", SaveMonth};
const Kind kConfig = {"Orsel.Cfg", SaveConfig};

class Saves : public ::testing::Test {
 protected:
  void SetUp() override {
    dos::testing::reset();
    dos::harderr(nullptr);
    // May 2024 with 30 workers, saved with its configuration; then changed,
    // so every save below has new bytes to write.
    ResetState();
    MesCor = 5;
    AnnCor = 2024;
    Sviluppa(0);
    ASSERT_EQ(SaveConfig(), 1);
    ASSERT_EQ(SaveMonth(), 1);
    old_month = fuzz::ReadFile(kMonth.file);
    old_config = fuzz::ReadFile(kConfig.file);
    std::memcpy(saved, L, sizeof L);
    Sviluppa(1);
    std::strcpy(L[0].nom, "Cambiato");
    NAL = 6;
    SommaTotali();
    std::memcpy(changed, L, sizeof L);
  }
  void TearDown() override {
    dos::testing::reset();
    dos::harderr(nullptr);
  }

  const std::string& Old(const Kind& k) const { return k.file == kMonth.file ? old_month : old_config; }

  // Both files as they were, and nothing else in the folder.
  void ExpectUntouched(const char* what) {
    EXPECT_TRUE(Same(kMonth.file, old_month)) << what;
    EXPECT_TRUE(Same(kConfig.file, old_config)) << what;
    EXPECT_EQ(fuzz::FolderNames(), (std::vector<std::string>{kMonth.file, kConfig.file})) << what;
  }

  // The bytes the changed state saves as.
  std::string NewBytes(const Kind& k) {
    const std::string keep = fuzz::ReadFile(k.file);
    EXPECT_EQ(k.save(), 1);
    std::string now = fuzz::ReadFile(k.file);
    fuzz::WriteFile(k.file, keep);
    return now;
  }

  support::ScratchFolder folder;
  std::string old_month, old_config;
  lav saved[MAXLAV], changed[MAXLAV];  // the workers of the two states
};

TEST_F(Saves, AWriteFailingAfterAnyNumberOfBytesLosesNothing) {
  const int errs[] = {ENOSPC, EIO, EDQUOT};
  for (const Kind& k : {kMonth, kConfig}) {
    const std::string fresh = NewBytes(k);
    ASSERT_NE(fresh, Old(k));
    for (long n = 0; n < static_cast<long>(fresh.size()); ++n) {
      const int err = errs[n % 3];
      dos::testing::fail(Op::write, err, n);
      const std::string what = std::string(k.file) + " failing after " + std::to_string(n) + " bytes, " +
                               std::strerror(err);
      EXPECT_EQ(k.save(), 0) << what;
      dos::testing::reset();
      ExpectUntouched(what.c_str());
      if (HasFailure()) return;
    }
    // A failure due after the last byte never comes: the save goes through.
    dos::testing::fail(Op::write, ENOSPC, static_cast<long>(fresh.size()));
    EXPECT_EQ(k.save(), 1);
    dos::testing::reset();
    EXPECT_TRUE(Same(k.file, fresh));
    fuzz::WriteFile(k.file, Old(k));
  }
}

TEST_F(Saves, AFullDiskAtEachStepLosesNothing) {
  const struct {
    const char* what;
    Op op;
    int err;
  } steps[] = {
      {"no room for the new file", Op::open, ENOSPC},
      {"no room for the first byte", Op::write, ENOSPC},
      {"no room in the flush to disk", Op::sync, ENOSPC},
      {"quota in the flush to disk", Op::sync, EDQUOT},
      {"the rename refused", Op::rename, ENOSPC},
      {"read-only at the rename", Op::rename, EROFS},
  };
  for (const Kind& k : {kMonth, kConfig}) {
    for (const auto& s : steps) {
      dos::testing::fail(s.op, s.err, 0, 1000);
      EXPECT_EQ(k.save(), 0) << k.file << ": " << s.what;
      dos::testing::reset();
      ExpectUntouched(s.what);
    }
  }
}

// ---- a save killed while it writes ---------------------------------------------

// The child's handler of the injected failure: tells the parent where it is
// and waits to be killed.
int to_parent = -1;
void WaitForTheKill(int, int, int, int) {
  const char c = 'w';
  (void)!::write(to_parent, &c, 1);
  for (;;) ::pause();
}

// Forks a child that saves with op failing once after `after` units, so it
// stops inside the save at that point; kills it with SIGKILL there. False
// when the child never got there.
bool KillInsideSave(int (*save)(), Op op, long after) {
  int p[2];
  if (::pipe(p) != 0) return false;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(p[0]);
    to_parent = p[1];
    dos::harderr(WaitForTheKill);
    dos::testing::fail(op, EIO, after);
    save();
    ::_exit(3);  // the failure never came
  }
  ::close(p[1]);
  pollfd w = {p[0], POLLIN, 0};
  char c = 0;
  const bool there = ::poll(&w, 1, 10000) == 1 && ::read(p[0], &c, 1) == 1;
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(p[0]);
  return there && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// What a killed save leaves beside the month file: its temporary, if any.
std::vector<std::string> Leftovers(const std::vector<std::string>& keep) {
  std::vector<std::string> v;
  for (const auto& n : fuzz::FolderNames())
    if (std::find(keep.begin(), keep.end(), n) == keep.end()) v.push_back(n);
  return v;
}

TEST_F(Saves, ASaveKilledMidWriteLeavesTheOldFileWholeAndReadable) {
  const std::string fresh = NewBytes(kMonth);
  std::vector<long> points;
  for (long n = 0; n < static_cast<long>(fresh.size()); n += 37) points.push_back(n);
  points.push_back(static_cast<long>(fresh.size()) - 1);
  const std::vector<std::string> files = {kMonth.file, kConfig.file};
  for (long n : points) {
    const std::string what = "killed after " + std::to_string(n) + " bytes";
    ASSERT_TRUE(KillInsideSave(SaveMonth, Op::write, n)) << what;
    EXPECT_TRUE(Same(kMonth.file, old_month)) << what;
    // The half-written temporary stays behind under a name no search lists.
    const auto left = Leftovers(files);
    ASSERT_EQ(left.size(), 1u) << what;
    EXPECT_EQ(left[0][0], '.') << what;
    EXPECT_EQ(fuzz::ReadFile(left[0].c_str()).size(), static_cast<std::size_t>(n)) << what;
    ::unlink(left[0].c_str());
  }
  for (Op op : {Op::sync, Op::rename}) {
    ASSERT_TRUE(KillInsideSave(SaveMonth, op, 0));
    EXPECT_TRUE(Same(kMonth.file, old_month)) << (op == Op::sync ? "at the flush" : "at the rename");
  }
  for (Op op : {Op::write, Op::sync}) {
    ASSERT_TRUE(KillInsideSave(SaveConfig, op, op == Op::write ? 100 : 0));
    EXPECT_TRUE(Same(kConfig.file, old_config));
  }

  // What is left behind is never listed, the old month reads, and the next
  // save replaces it.
  dos::ffblk blk;
  std::vector<std::string> listed;
  for (int r = dos::findfirst("*.*", &blk, 0); r == 0; r = dos::findnext(&blk)) listed.push_back(blk.ff_name);
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{kMonth.file, kConfig.file}));
  fuzz::SetKnownState();
  ASSERT_EQ(LeggiFile(kMonth.file), 1);
  EXPECT_EQ(NT, 30);
  ASSERT_EQ(SaveMonth(), 1);
  EXPECT_TRUE(Same(kMonth.file, old_month));
}

// A month file with a second hard link is rewritten in place. Killed at
// any point of that copy, or with the copy failing part-way, both names may
// hold a torn file for a moment; the next start finishes the copy and names
// the file, and both names hold the new month whole. A copy that fails
// before its first byte leaves the old month, and nothing to finish.
TEST_F(Saves, AHardLinkedSaveCutOffAnywhereIsFinishedByTheNextStart) {
  const std::string fresh = NewBytes(kMonth);
  ASSERT_EQ(::link(kMonth.file, "Copia.ORS"), 0);
  const std::vector<std::string> files = {"Copia.ORS", kMonth.file, kConfig.file};
  std::vector<long> points = {0, 1, 277, static_cast<long>(fresh.size()) - 1};
  for (long n : points) {
    for (bool killed : {true, false}) {
      if (!killed && n == 0) continue;
      const std::string what = (killed ? "killed" : "failed") + std::string(" after ") + std::to_string(n) + " bytes";
      if (killed) {
        ASSERT_TRUE(KillInsideSave(SaveMonth, Op::in_place, n)) << what;
      } else {
        dos::testing::fail(Op::in_place, EIO, n);
        EXPECT_EQ(SaveMonth(), 0) << what;
        dos::testing::reset();
      }
      EXPECT_EQ(dos::finish_interrupted_saves(OwnFileName), std::vector<std::string>{kMonth.file}) << what;
      EXPECT_TRUE(Same(kMonth.file, fresh)) << what;
      EXPECT_TRUE(Same("Copia.ORS", fresh)) << what;
      EXPECT_EQ(Leftovers(files), std::vector<std::string>{}) << what;
      EXPECT_EQ(dos::finish_interrupted_saves(OwnFileName), std::vector<std::string>{}) << what;
      fuzz::WriteFile(kMonth.file, old_month);  // in place: both names old again
      ASSERT_TRUE(Same("Copia.ORS", old_month));
    }
  }
  dos::testing::fail(Op::in_place, EIO, 0);
  EXPECT_EQ(SaveMonth(), 0);
  dos::testing::reset();
  EXPECT_TRUE(Same(kMonth.file, old_month));
  EXPECT_TRUE(Same("Copia.ORS", old_month));
  EXPECT_EQ(Leftovers(files), std::vector<std::string>{});
  // Killed before the copy began: both names hold the old month, and
  // nothing is left to finish.
  for (Op op : {Op::write, Op::sync}) {
    ASSERT_TRUE(KillInsideSave(SaveMonth, op, 0));
    EXPECT_TRUE(Same(kMonth.file, old_month));
    EXPECT_TRUE(Same("Copia.ORS", old_month));
    EXPECT_EQ(dos::finish_interrupted_saves(OwnFileName), std::vector<std::string>{});
    for (const auto& n : Leftovers(files)) ::unlink(n.c_str());
  }
  // A save that went through leaves nothing aside.
  ASSERT_EQ(SaveMonth(), 1);
  EXPECT_TRUE(Same("Copia.ORS", fresh));
  EXPECT_EQ(fuzz::FolderNames(), files);
}

// No injected failure: a child saving the old month and the changed one in
// turn as fast as it can, killed at random moments. The file on disk is
// always one whole save or the other.
TEST_F(Saves, KilledAtRandomMomentsTheFileIsAlwaysOneWholeSave) {
  const std::string b = NewBytes(kMonth);
  std::mt19937 rng(20240515);
  int torn = 0, caught_mid_save = 0;
  for (int round = 0; round < 60; ++round) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      for (int i = 0;; ++i) {
        std::memcpy(L, i % 2 ? changed : saved, sizeof L);
        NAL = i % 2 ? 6 : 7;
        ScriviFile(kMonth.file);
      }
    }
    ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(200, 6000)(rng)));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    const std::string now = fuzz::ReadFile(kMonth.file);
    if (now != old_month && now != b) ++torn;
    for (const auto& n : Leftovers({kMonth.file, kConfig.file})) {
      ++caught_mid_save;
      ::unlink(n.c_str());
    }
  }
  EXPECT_EQ(torn, 0);
  RecordProperty("kills_inside_a_save", caught_mid_save);
}

}  // namespace
