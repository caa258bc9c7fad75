/*
 * Exercises a line reader and a file-extension changer at the limits of small buffers. The reader
 * is fed from a temporary stream holding exact bytes, and the extension changer runs once for each
 * row of a parameter table.
 */
#include "RUNLIB/files.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::FILE* Stream(const std::string& bytes) {
  std::FILE* f = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  // Going from writing to reading on one stream needs a repositioning call; this also puts the
  // reader at the first byte.
  std::rewind(f);
  return f;
}

TEST(Fgets, DropsTheLineFeedOnly) {
  std::FILE* f = Stream("abc\n\nxy");
  char s[10] = "old";
  std::vector<std::string> got;
  // Each result is copied into a string at once, because the next call reuses the same buffer.
  for (int i = 0; i < 4; ++i) got.emplace_back(Fgets(s, sizeof s, f));
  std::fclose(f);
  // At the end of the file the buffer keeps what it held.
  EXPECT_EQ(got, (std::vector<std::string>{"abc", "", "xy", "xy"}));
}

TEST(Fgets, AFullLineLeavesItsLineFeedForTheNextCall) {
  std::FILE* f = Stream("abcd\nefghij\n");
  // Five bytes hold four characters and the terminator. "abcd" fills them, so its line feed is
  // left to give the empty second line.
  char s[5];
  EXPECT_STREQ(Fgets(s, 5, f), "abcd");
  EXPECT_STREQ(Fgets(s, 5, f), "");
  EXPECT_STREQ(Fgets(s, 5, f), "efgh");
  EXPECT_STREQ(Fgets(s, 5, f), "ij");
  std::fclose(f);
}

struct ExtCase {
  const char* name;
  const char* ext;
  const char* result;
};

class ChangeExtCases : public ::testing::TestWithParam<ExtCase> {};

TEST_P(ChangeExtCases, GivesAnEightThreeName) {
  // The 13-byte buffer of the callers, then a guard that must survive.
  char buf[13 + 8];
  std::memset(buf, '#', sizeof buf);
  // At most 12 characters and the terminator go in, so "verylongname" just fits and the guard is
  // intact before the call under test.
  std::snprintf(buf, 13, "%s", GetParam().name);
  ChangeExt(buf, GetParam().ext);
  EXPECT_STREQ(buf, GetParam().result);
  EXPECT_EQ(std::string(buf + 13, 8), std::string(8, '#'));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ChangeExtCases,
    ::testing::Values(ExtCase{"lista.txt", "bak", "LISTA.BAK"}, ExtCase{"verylongname", "txt", "VERYLONG.TXT"},
                      ExtCase{"gen", "TXT", "GEN.TXT"}, ExtCase{"a.b.c", "txt", "A.TXT"}, ExtCase{"", "TXT", ".TXT"},
                      ExtCase{"abcdefgh.x", "", "ABCDEFGH."}, ExtCase{"Gen2024.ors", "htm", "GEN2024.HTM"},
                      // Longer extensions are cut, so the buffer is never overrun.
                      ExtCase{"verylongname", "html", "VERYLONG.HTM"},
                      ExtCase{"abcdefgh", "abcdefghijklmnop", "ABCDEFGH.ABC"}));

}  // namespace
