#pragma once

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "platform/input.h"

// Headless, no input, no script, clock at 0, a clean black frame.
class KeyMouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::set_backend(nullptr);
    platform::headless::reset();
    platform::input::reset();
    platform::reset_surface();
    platform::clear_frame_dirty();
  }
  void TearDown() override { SetUp(); }
};
