#include <cstdio>
#include <fstream>
#include <vector>

#include "fixture.h"

namespace headless = platform::headless;
namespace input = platform::input;

namespace {

// Polls as a program's loop does, one keyboard test a pass, and notes
// every change it sees, until the script runs out.
std::vector<std::string> run() {
  std::vector<std::string> log;
  unsigned buttons = 0;
  int alt = 0;
  try {
    for (int pass = 0; pass < 100000; ++pass) {
      std::string k = InputTest::console_key();
      if (!k.empty()) {
        while (dos::kbhit()) dos::getch();  // type-ahead is dropped
      }
      long t = static_cast<long>(platform::backend().now_ms());
      if (!k.empty()) log.push_back("key " + k + " @" + std::to_string(t));
      if (input::mouse_buttons() != buttons) {
        buttons = input::mouse_buttons();
        log.push_back(std::string(buttons ? "down " : "up ") + std::to_string(input::mouse_x()) + " " +
                      std::to_string(input::mouse_y()) + " @" + std::to_string(t));
      }
      if ((dos::bioskey(2) & 8) != alt) {
        alt = dos::bioskey(2) & 8;
        log.push_back(std::string(alt ? "alt down" : "alt up") + " @" + std::to_string(t));
      }
    }
  } catch (const platform::ExitRequest& e) {
    log.push_back("exit " + std::to_string(e.code));
  }
  return log;
}

}  // namespace

TEST_F(InputTest, ScriptDrivesKeysClicksAndWaitsOnTheVirtualClock) {
  ASSERT_TRUE(headless::load_script_text(
      "# a comment, then a blank line\n"
      "\n"
      "Up\n"
      "text \xC3\xA8!\n"
      "wait 500\n"
      "click 100 50\n"
      "move 10 20\n"
      "press\n"
      "wait 95\n"
      "release\n"
      "alt\n"
      "Alt+X\n"
      "ctrl+a\n"
      "F11\n"));
  // Input arrives at once when the program waits; only wait lines take time.
  std::vector<std::string> want = {
      "key 0 72 @0",
      "key 138 @0",  // the text's characters come one a keyboard test
      "key 33 @0",
      "down 100 50 @500",
      "up 100 50 @500",  // in the next pass
      "down 10 20 @500",
      "up 10 20 @595",
      "alt down @595",
      "alt up @595",
      "alt down @595",  // Alt+X: Alt goes down, the key comes, Alt goes up
      "key 0 45 @595",
      "alt up @595",
      "key 1 @595",
      "key 0 133 @595",
      "exit 255",
  };
  EXPECT_EQ(run(), want);
  EXPECT_EQ(headless::script_lines_left(), 0);
}

TEST_F(InputTest, ScriptWithAnUnknownLineIsRefusedWithItsNumber) {
  const char* bad[] = {"Up\nfly 3\n", "move 1\n", "wait -5\n", "Hyper+X\n", "Alt+Tab\n", "press 3\n", "q\n"};
  for (const char* text : bad) {
    const Status loaded = headless::load_script_text(text);
    EXPECT_FALSE(loaded) << text;
    EXPECT_NE(loaded.why().find("line "), std::string::npos) << loaded.why();
  }
  const Status missing = headless::load_script("no-such-script.txt");
  EXPECT_FALSE(missing);
  EXPECT_FALSE(missing.why().empty());
}

// A wait of more than a day, a folder, and a file without end (read only
// up to the size limit) are refused, each with what is wrong.
TEST_F(InputTest, ScriptsBeyondTheLimitsAreRefusedWithAMessage) {
  const Status day = headless::load_script_text("wait 86400000\n");
  EXPECT_TRUE(day) << day.why();
  for (const char* text : {"wait 86400001\n", "wait 99999999999999999999999\n"}) {
    const Status loaded = headless::load_script_text(text);
    EXPECT_FALSE(loaded) << text;
    EXPECT_NE(loaded.why().find("line 1"), std::string::npos) << loaded.why();
  }
  EXPECT_NE(headless::load_script(".").why().find("folder"), std::string::npos);
  EXPECT_NE(headless::load_script("/dev/zero").why().find("longer"), std::string::npos);
}

TEST_F(InputTest, ScriptFromAFileAndAnEmptyScriptEndAtTheFirstWait) {
  const char* path = "input_test_script.txt";
  {
    std::ofstream f(path);
    f << "Esc\r\n";  // CR LF lines are fine
  }
  ASSERT_TRUE(headless::load_script(path));
  std::remove(path);
  EXPECT_EQ(run(), (std::vector<std::string>{"key 27 @0", "exit 255"}));

  ASSERT_TRUE(headless::load_script_text(""));
  EXPECT_EQ(run(), (std::vector<std::string>{"exit 255"}));
}

TEST_F(InputTest, ScriptSnapsWriteTheFrameAtIdlePoints) {
  ASSERT_TRUE(headless::load_script_text("snap input_test_snap.png\nsnap no-such-dir/x.png\n"));
  run();
  std::ifstream f("input_test_snap.png", std::ios::binary);
  char magic[8] = {};
  f.read(magic, 8);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  std::remove("input_test_snap.png");
  EXPECT_EQ(headless::failed_snaps(), 1);
}
