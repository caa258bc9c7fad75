#pragma once

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/input.h"

// Headless, no input, no script, clock at 0.
class KeyMouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::set_backend(nullptr);
    platform::headless::reset();
    platform::input::reset();
  }
  void TearDown() override { SetUp(); }
};
