// The main of every test program: the tests run on the headless backend.
#include <gtest/gtest.h>

#include "platform/headless/headless.h"

int main(int argc, char** argv) {
  platform::headless::install();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
