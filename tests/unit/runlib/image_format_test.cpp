/*
 * Checks how images are stored in a stream: a two-byte header, then pixels packed two to a byte.
 * Records are written one after another into a temporary file and read back in order, so a read
 * that stops at the wrong place spoils the next one. The fixture owns the stream and clears any
 * armed allocation failure.
 */
#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

#include "GOBJ/Image.h"
#include "platform/dos/testing.h"

namespace {

std::vector<unsigned char> Pattern(std::size_t n, int seed) {
  std::vector<unsigned char> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<unsigned char>(i * 7 + seed);
  return v;
}

// The image borrows the vector's bytes: the vector must outlive it, and Free is for images filled
// by Read.
Image Of(unsigned w, unsigned h, std::vector<unsigned char>& data) {
  Image im;
  im.l = w;
  im.a = h;
  im.n = data.data();
  return im;
}

class ImageFormat : public ::testing::Test {
 protected:
  void SetUp() override { f = std::tmpfile(); }
  void TearDown() override {
    std::fclose(f);
    dos::testing::reset();
  }
  long Size() {
    // This leaves the stream at its end, so a test must rewind before it reads.
    std::fseek(f, 0, SEEK_END);
    return std::ftell(f);
  }
  std::FILE* f = nullptr;
};

TEST_F(ImageFormat, WriteThenReadGivesTheSameImage) {
  // Rows are stored in widths rounded up to a multiple of 8: the image 10 wide takes 16 pixels a
  // row, so 16 * 3 / 2 = 24 bytes.
  auto a = Pattern(40 * 20 / 2, 1), b = Pattern(16 * 3 / 2, 2);
  EXPECT_EQ(Of(40, 20, a).Write(f), 1);
  EXPECT_EQ(Of(10, 3, b).Write(f), 1);
  EXPECT_EQ(Size(), 2 + 400 + 2 + 24);
  std::rewind(f);
  Image r1, r2;
  r1.Read(f);
  r2.Read(f);
  ASSERT_NE(r1.n, nullptr);
  ASSERT_NE(r2.n, nullptr);
  EXPECT_EQ(r1.l, 40u);
  EXPECT_EQ(r1.a, 20u);
  EXPECT_EQ(std::vector<unsigned char>(r1.n, r1.n + 400), a);
  EXPECT_EQ(r2.l, 10u);
  EXPECT_EQ(std::vector<unsigned char>(r2.n, r2.n + 24), b);
  r1.Free();
  r2.Free();
}

TEST_F(ImageFormat, WhatCannotBeWrittenWritesNothing) {
  Image empty;
  empty.l = empty.a = 8;
  auto wide = Pattern(256 * 2 / 2, 0);
  EXPECT_EQ(empty.Write(f), 0);
  EXPECT_EQ(Of(256, 2, wide).Write(f), 0);  // the size byte has no room for it
  EXPECT_EQ(Size(), 0);
}

TEST_F(ImageFormat, WithoutMemoryTheDataIsSkipped) {
  auto a = Pattern(8 * 2 / 2, 3), b = Pattern(8 * 1 / 2, 4);
  Of(8, 2, a).Write(f);
  Of(8, 1, b).Write(f);
  std::rewind(f);
  dos::testing::fail_allocations_after(0);
  Image r1;
  // The failed read still takes the width from the header and passes over its 8 data bytes, which
  // leaves the stream at the second header.
  r1.Read(f);
  EXPECT_EQ(r1.n, nullptr);
  EXPECT_EQ(r1.l, 8u);
  dos::testing::reset();
  Image r2;
  r2.Read(f);  // the next record is still in its place
  ASSERT_NE(r2.n, nullptr);
  EXPECT_EQ(r2.a, 1u);
  EXPECT_EQ(std::vector<unsigned char>(r2.n, r2.n + 4), b);
  r2.Free();
}

TEST_F(ImageFormat, AShortRecordGivesNoPixels) {
  auto a = Pattern(8 * 4 / 2, 5);
  Of(8, 4, a).Write(f);
  std::fflush(f);
  std::rewind(f);
  // The full record is 2 + 8 * 4 / 2 = 18 bytes; taking 17 leaves the pixels one byte short.
  std::vector<unsigned char> bytes(2 + 15);
  ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
  std::FILE* g = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), g);
  std::rewind(g);
  Image r;
  r.Read(g);
  EXPECT_EQ(r.n, nullptr);
  r.Read(g);  // at the end: nothing at all
  EXPECT_EQ(r.n, nullptr);
  EXPECT_EQ(r.l, 0u);
  std::fclose(g);
}

}  // namespace
