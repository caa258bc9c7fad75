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

namespace {

class FoundFault : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::string tmpl = (std::filesystem::temp_directory_path() / "badinputXXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    dos::testing::reset();
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  static void Write(const char* name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path old_, dir_;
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
