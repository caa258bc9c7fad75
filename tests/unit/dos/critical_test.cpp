/*
 * Forces device errors inside the file calls of dos:: and checks what the critical-error handler
 * is told and what its answer does to the file. A test installs recording_handler, queues its
 * answers and arms a fault; the handler's arguments are then read back from calls. A retry must
 * end in a complete file, a cancel or fail in a failed call that leaves the old contents in place.
 */
#include <cerrno>

#include "tests/unit/dos/scratch.h"

namespace dos_test {
namespace {

using Critical = Scratch;
using dos::testing::Op;

// Drives are numbered from A as 0, so C is 2.
constexpr int kDriveC = 2;

// Writes text through a fresh stream; the result of fclose.
int write_file(const char* name, const std::string& text) {
  std::FILE* f = dos::fopen(name, "wt");
  // -2 keeps a refused open apart from EOF, which means that the save failed on closing.
  if (f == nullptr) return -2;
  std::fputs(text.c_str(), f);
  return std::fclose(f);
}

TEST_F(Critical, FullDeviceReportsDiskSpaceOnDriveC) {
  dos::harderr(recording_handler);
  answers = {Answer::fail};
  dos::testing::fail(Op::write, ENOSPC);
  std::FILE* f = dos::fopen("A.TXT", "wt");
  ASSERT_NE(f, nullptr);
  std::fputs("report\n", f);
  // The short text waits in the stream's buffer, so the full device shows only when fclose writes
  // it out.
  EXPECT_EQ(std::fclose(f), EOF);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].code, dos::CE_DISK_FULL);
  EXPECT_EQ(calls[0].ax, kDriveC);
}

TEST_F(Critical, RetryRepeatsTheFailedWrite) {
  put("GEN2024.ORS", "old");
  dos::harderr(recording_handler);
  answers = {Answer::retry, Answer::retry};
  // The write fails after 10 bytes, twice, which uses up both queued retries; the third attempt
  // must put every byte in place once.
  dos::testing::fail(Op::write, ENOSPC, 10, 2);
  std::string text(20000, 'x');
  text += "\nend\n";
  EXPECT_EQ(write_file("GEN2024.ORS", text), 0);
  EXPECT_EQ(get("GEN2024.ORS"), std::string(20000, 'x') + "\r\nend\r\n");
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(Critical, RetryAfterAFailedSyncWritesTheFileAgain) {
  dos::harderr(recording_handler);
  answers = {Answer::retry};
  // After a failed sync the system may already have dropped the unwritten data, so a retry has to
  // write it again and not just repeat the sync.
  dos::testing::fail(Op::sync, EIO);
  EXPECT_EQ(write_file("A.TXT", "one\ntwo\n"), 0);
  EXPECT_EQ(get("A.TXT"), "one\r\ntwo\r\n");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].code, dos::CE_WRITE_FAULT);
}

TEST_F(Critical, CancelFailsTheCallAndTheProgramGoesOn) {
  put("GEN2024.ORS", "old");
  dos::harderr(recording_handler);
  for (Answer a : {Answer::cancel, Answer::fail}) {
    calls.clear();
    answers = {a};
    dos::testing::fail(Op::write, ENOSPC, 3);
    EXPECT_EQ(write_file("GEN2024.ORS", std::string(30000, 'y')), EOF);
    EXPECT_EQ(get("GEN2024.ORS"), "old");
    EXPECT_EQ(calls.size(), 1u);  // asked once, however many writes follow
  }
  EXPECT_EQ(entries(), std::set<std::string>{"GEN2024.ORS"});
  EXPECT_EQ(write_file("GEN2024.ORS", "new\n"), 0);
  EXPECT_EQ(get("GEN2024.ORS"), "new\r\n");
}

TEST_F(Critical, NoHandlerIsAPlainFailure) {
  dos::testing::fail(Op::open, EROFS);
  EXPECT_EQ(write_file("A.TXT", "x"), -2);
  dos::testing::fail(Op::write, ENOSPC);
  EXPECT_EQ(write_file("A.TXT", "x"), EOF);
  EXPECT_FALSE(fs::exists("A.TXT"));
}

// Which errors reach the handler, as which code: each row fails one call,
// cancels, and the call fails.
TEST_F(Critical, DeviceErrorsMapToTheirCodes) {
  struct Case {
    Op op;
    bool writing;
    int err;
    int code;  // -1: an ordinary failure, no call
  } cases[] = {
      {Op::open, true, EROFS, dos::CE_WRITE_PROTECT},
      {Op::open, true, EACCES, dos::CE_WRITE_PROTECT},  // a folder that takes no new file
      {Op::open, false, EACCES, -1},
      {Op::open, false, ENOENT, -1},
      {Op::open, false, ENOMEDIUM, dos::CE_DRIVE_NOT_READY},
      {Op::open, false, ENXIO, dos::CE_DRIVE_NOT_READY},
      {Op::open, true, ENODEV, dos::CE_DRIVE_NOT_READY},
      {Op::write, true, ENOSPC, dos::CE_DISK_FULL},
      {Op::write, true, EDQUOT, dos::CE_DISK_FULL},
      {Op::write, true, EIO, dos::CE_WRITE_FAULT},
      {Op::write, true, EFBIG, -1},
      {Op::read, false, EIO, dos::CE_READ_FAULT},
      {Op::sync, true, EIO, dos::CE_WRITE_FAULT},
      {Op::rename, true, EROFS, dos::CE_WRITE_PROTECT},
  };
  put("IN.TXT", "data\r\n");
  dos::harderr(recording_handler);
  for (const auto& c : cases) {
    calls.clear();
    dos::testing::fail(c.op, c.err);
    bool failed;
    if (c.writing) {
      failed = write_file("OUT.TXT", "x\n") != 0;
    } else {
      std::FILE* f = dos::fopen("in.txt", "rt");
      // The error may show as a refused open, as missing text or as the stream's error flag; drain
      // comes before ferror because reading is what sets the flag.
      failed = f == nullptr || drain(f) != "data\n" || std::ferror(f);
      if (f != nullptr) std::fclose(f);
    }
    EXPECT_TRUE(failed) << c.err;
    if (c.code < 0) {
      EXPECT_TRUE(calls.empty()) << c.err;
    } else {
      ASSERT_EQ(calls.size(), 1u) << c.err;
      EXPECT_EQ(calls[0].code, c.code) << c.err;
      EXPECT_EQ(calls[0].ax, kDriveC) << c.err;
    }
    EXPECT_FALSE(fs::exists("OUT.TXT"));
    // Drops a fault the row did not use up; the handler stays installed, as later rows still
    // expect its calls.
    dos::testing::reset();
  }
}

TEST_F(Critical, RetryReopensAndRereads) {
  put("IN.TXT", std::string(10000, 'r'));
  dos::harderr(recording_handler);
  answers = {Answer::retry, Answer::retry};
  dos::testing::fail(Op::open, ENOMEDIUM);
  std::FILE* f = dos::fopen("IN.TXT", "rb");
  ASSERT_NE(f, nullptr);
  // Failing after 5000 bytes leaves half the file already read, so the retry must go on from there
  // without losing or repeating a byte.
  dos::testing::fail(Op::read, EIO, 5000);
  EXPECT_EQ(drain(f), std::string(10000, 'r'));
  std::fclose(f);
  EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace dos_test
