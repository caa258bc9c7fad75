// Faults the fuzzers found, each as the plain case that shows it (the
// inputs themselves are replayed from tests/fixtures/crashes).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "GOBJ/Image.h"
#include "platform/dos.h"
#include "platform/dos/testing.h"
#include "tests/support/folder.h"

namespace {

class FoundFault : public ::testing::Test {
 protected:
  void TearDown() override { dos::testing::reset(); }
  static void Write(const char* name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }

 private:
  support::ScratchFolder folder_;
};

// The program's own streams take no seek but back to the start: without
// memory for a compact record's pixels the reader must still pass over them,
// or the next record is read from inside this one's data.
TEST_F(FoundFault, CompactRecordWithoutMemoryIsPassedOverInAProgramStream) {
  std::string file = {8, 2};
  file += std::string(8, '\x11');
  file += {8, 1};
  file += std::string(4, '\x22');
  Write("IMG.CMP", file);
  std::FILE* f = dos::fopen("IMG.CMP", "rb");
  ASSERT_NE(f, nullptr);
  dos::testing::fail_allocations_after(0);
  Image first;
  first.Read(f);
  EXPECT_EQ(first.n, nullptr);
  dos::testing::reset();
  Image second;
  second.Read(f);
  EXPECT_EQ(second.l, 8u);
  EXPECT_EQ(second.a, 1u);
  ASSERT_NE(second.n, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(second.n), 4), std::string(4, '\x22'));
  EXPECT_EQ(std::fgetc(f), EOF);
  second.Free();
  std::fclose(f);
}

}  // namespace
