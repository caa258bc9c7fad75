// F6 "Regole" as a planner goes through it: the team's values, an extra
// holiday, a worker's shifts, days and weekdays; Ok writes only what
// changed, Esc nothing; Ctrl+Z takes the change back; a file that cannot be
// rewritten, read or changed is said and kept, the reason on standard error.
#include <filesystem>

#include "tests/journeys/app/journey.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

const std::string CLEAR = Repeat("Backspace", 4);

// A click in the middle of the field at (x1, y1) of the window's layout.
std::string At(int x, int y) { return "click " + std::to_string(x + 10) + " " + std::to_string(y + 9) + "\nwait 20\n"; }

// The window's fields (rules_dialog.cpp's layout).
const std::string REST = At(250, 78), SATURDAY = At(250, 170), SUNDAY_A = At(140, 193);
const std::string SHIFTS = At(470, 184), DAYS_HIGH = At(512, 207), NEVER_WEDNESDAY = At(482, 253);
const std::string ADD_HOLIDAY = At(60, 382);

std::string Edit(const std::string& field, const std::string& text) {
  return field + CLEAR + Type(text) + "Enter\nwait 20\n";
}

TEST_F(Journey, F6SetsTheTeamsAndAWorkersRulesAndWritesOnlyWhatChanged) {
  Write("Orsel.Cfg", Config(5));
  Write("Regole.txt", "# le nostre regole\r\nNome 5;giorni=3\r\n");
  const std::string script = "Down\nwait 20\nF6\nwait 20\nsnap open.png\n" + Edit(REST, "12") + SATURDAY +
                             Edit(SUNDAY_A, "1") + Edit(SHIFTS, "AB") + Edit(DAYS_HIGH, "14") + NEVER_WEDNESDAY +
                             ADD_HOLIDAY + Type("02/06") + "Enter\nF2\n" + Type("Repubblica") + "Enter\nEnter\nwait 20\n" +
                             "Enter\nwait 20\n";
  EXPECT_EQ(Play(script), platform::headless::SCRIPT_END);
  EXPECT_EQ(Read("Regole.txt"),
            "# le nostre regole\r\nNome 5;giorni=3\r\nriposo;12\r\nsabato;no\r\ndomenica;A=1\r\n"
            "Nome 2;turni=AB;giorni=14;mai=me\r\nfesta;02/06;Repubblica\r\n");

  // Opened again and left with Esc: nothing is written.
  const std::string kept = Read("Regole.txt");
  EXPECT_EQ(Play("F6\nwait 20\n" + Edit(REST, "9") + "Esc\nwait 20\n"), platform::headless::SCRIPT_END);
  EXPECT_EQ(Read("Regole.txt"), kept);
}

TEST_F(Journey, F6UndoneWithCtrlZ) {
  Write("Orsel.Cfg", Config(5));
  const std::string before = "# le nostre regole\r\n";
  Write("Regole.txt", before);
  EXPECT_EQ(Play("F6\nwait 20\n" + Edit(REST, "10") + "Enter\nwait 20\nsnap changed.png\nCtrl+Z\nwait 20\n"),
            platform::headless::SCRIPT_END);
  EXPECT_EQ(Read("Regole.txt"), before);
}

// A Ctrl-Z inside the file hides lines from an editor: the window says so
// and leaves the file as it is.
TEST_F(Journey, F6KeepsAFileItCannotRewrite) {
  Write("Orsel.Cfg", Config(5));
  const std::string cut = "riposo;12\r\n\x1A\r\ndi fila;5\r\n";
  Write("Regole.txt", cut);
  EXPECT_EQ(Play("wait 20\nEsc\nwait 20\nF6\nwait 20\nEsc\nwait 20\n" + Edit(REST, "10") +
                 "Enter\nwait 20\nsnap said.png\nEnter\nwait 20\n"),
            platform::headless::SCRIPT_END);
  ExpectDialog(Snap("said.png"), "Ctrl-Z dentro il file:", "Regole.txt non riscritto");
  EXPECT_EQ(Read("Regole.txt"), cut);
}

// A change the file cannot hold (a shift letter that is the file's own
// '='): the window says it cannot change the file and keeps it; the reason
// goes to standard error, to be reported.
TEST_F(Journey, F6SaysAChangeTheFileCannotHoldAndWhyOnStandardError) {
  std::string cfg = Config(5);
  cfg.replace(cfg.find("A B C D L"), 9, "= B C D L");
  Write("Orsel.Cfg", cfg);
  Write("Regole.txt", "riposo;12\r\n");
  testing::internal::CaptureStderr();
  const int code = Play("F6\nwait 20\n" + Edit(SUNDAY_A, "1") + "Enter\nwait 20\nsnap said.png\nEnter\nwait 20\n");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, platform::headless::SCRIPT_END);
  ExpectDialog(Snap("said.png"), "Impossibile cambiare:", "Regole.txt");
  EXPECT_NE(err.find("orsel: cannot change Regole.txt: domenica: \"=1\" is not LETTER=FIGURE\n"), std::string::npos)
      << err;
  EXPECT_EQ(Read("Regole.txt"), "riposo;12\r\n");
}

// A folder in the file's place: the start and F6 say they cannot read it,
// and why on standard error.
TEST_F(Journey, F6SaysAFileItCannotReadAndWhyOnStandardError) {
  Write("Orsel.Cfg", Config(5));
  fs::create_directory(Path("Regole.txt"));
  testing::internal::CaptureStderr();
  const int code = Play("wait 20\nEsc\nwait 20\nF6\nwait 20\nsnap said.png\nEnter\nwait 20\n");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, platform::headless::SCRIPT_END);
  ExpectDialog(Snap("said.png"), "Impossibile leggere:", "Regole.txt");
  EXPECT_EQ(err.find("orsel: Regole.txt: not a regular file but a folder; the rules' defaults are used\n"), 0u) << err;
  EXPECT_NE(err.find("orsel: Regole.txt: not a regular file but a folder\n"), std::string::npos) << err;
  EXPECT_TRUE(fs::is_directory(Path("Regole.txt")));
}

}  // namespace
}  // namespace apptest
