// A test on a private weston with the test seat (Compositor): skipped where
// weston or the seat module is missing; on a failure it shows what the
// program and weston said.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "session.h"

#ifndef TEST_SEAT
#define TEST_SEAT ""  // built only where libweston's development files are
#endif

namespace window_test {

class WaylandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(TEST_SEAT).empty() || !on_path("weston")) GTEST_SKIP() << "weston or the test seat is missing";
  }

  void TearDown() override {
    if (HasFailure()) {
      if (program_) std::printf("The program's standard error:\n%s\n", program_->errors().c_str());
      std::printf("weston:\n%s\n", compositor_.said().c_str());
    }
    program_.reset();
    compositor_.stop();
  }

  // argv on an output of w x h, in dir, until its window titled
  // "Calvendori" has the keyboard (box_: where it is).
  void start_on_wayland(const std::vector<std::string>& argv, const std::vector<std::string>& env, int w, int h,
                        const std::string& dir = "") {
    program_.reset();
    ASSERT_TRUE(compositor_.start(TEST_SEAT, w, h)) << compositor_.said();
    program_ = std::make_unique<Program>();
    ASSERT_TRUE(program_->start(argv, compositor_.env(env), dir));
    std::string title;
    ASSERT_TRUE(wait_until([&] { return compositor_.window(&title, &box_) && title == "Calvendori"; }))
        << "no window titled Calvendori has the keyboard";
  }

  Compositor compositor_;
  std::unique_ptr<Program> program_;
  Box box_;
};

}  // namespace window_test
