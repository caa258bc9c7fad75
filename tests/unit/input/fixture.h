#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/backend.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "tests/support/platform.h"

// Every test starts on the headless backend with no input, no script, the
// clock at 0 and a clean black frame.
class InputTest : public ::testing::Test {
 public:
  void SetUp() override { clear(); }
  void TearDown() override { clear(); }
  static void clear() { support::ResetPlatform(); }

  // What the console gives for the waiting key ("" when none waits):
  // its bytes, as "13" or "0 72".
  static std::string console_key() {
    if (!dos::kbhit()) return "";
    int c = dos::getch();
    return c ? std::to_string(c) : "0 " + std::to_string(dos::getch());
  }
};
