/*
 * Runs a probe program in a shell without a display and checks its exit code and printed message;
 * the test is built only when the probe's path is defined.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/process.h"

namespace {

#ifdef START_GRAPH_PROBE
TEST(StartGraph, WithoutADisplayPrintsTheErrorAndEndsWithCode1) {
  const std::string cmd =
      "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 '" START_GRAPH_PROBE "' 2>/dev/null";
  std::string out;
  EXPECT_EQ(support::Shell(cmd, out), 1);
  const std::string head = "\nGraphics error: ";
  ASSERT_GT(out.size(), head.size() + 1) << out;
  EXPECT_EQ(out.substr(0, head.size()), head);
  EXPECT_EQ(out.back(), '\n');
  // The search starts past the heading because the heading itself begins with a line feed.
  EXPECT_EQ(out.find('\n', head.size()), out.size() - 1) << "one message on one line: " << out;
}
#endif

}  // namespace
