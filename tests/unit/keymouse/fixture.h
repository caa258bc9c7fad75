#pragma once

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "tests/support/platform.h"

// Headless, no input, no script, clock at 0, a clean black frame.
class KeyMouseTest : public ::testing::Test {
 protected:
  void SetUp() override { support::ResetPlatform(); }
  void TearDown() override { SetUp(); }
};
