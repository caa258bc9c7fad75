// A rename and the configuration go together: a rename that moves the
// worker's lines in Assenze.txt or Regole.txt offers to save the configuration, and while
// it is not saved the lines go back to the old name when the program ends
// (by its exit or from outside) or another configuration is loaded.
#include <signal.h>
#include <sys/wait.h>

#include <string>

#include "tests/journeys/faults/child_program.h"

namespace apptest {
namespace {

const int END = platform::headless::SCRIPT_END;

const std::string BOOK = "Nome 1;02/05/2024;03/05/2024;F\r\nNome 2;02/05/2024;;M\r\n";
const std::string RENAMED = "Ada;02/05/2024;03/05/2024;F\r\nNome 2;02/05/2024;;M\r\n";

std::string RenameFirstTo(const std::string& name) {
  return "Home\nwait 20\nEnter\n" + Repeat("Backspace", 16) + Type(name) + "Enter\nwait 20\n";
}
const std::string QUIT = "Esc\nwait 20\ntext s\n";

class RenameLines : public ChildJourney {
 protected:
  void SetUp() override {
    ChildJourney::SetUp();
    config = Config(5);
    Write("Orsel.Cfg", config);
    Write("Assenze.txt", BOOK);
  }
  std::string config;
};

TEST_F(RenameLines, SiSavesTheConfigurationAndTheLinesKeepTheNewName) {
  EXPECT_EQ(Play(RenameFirstTo("Ada") + "snap asked.png\ntext s\nwait 20\n" + QUIT), 0);
  ExpectDialog(Snap("asked.png"), "Salvare la", "configurazione ?");
  EXPECT_NE(Read("Orsel.Cfg").find("Ada"), std::string::npos);
  EXPECT_EQ(Read("Assenze.txt"), RENAMED);
}

TEST_F(RenameLines, NotSavedTheLinesGoBackAtTheExit) {
  EXPECT_EQ(Play(RenameFirstTo("Ada") + "text n\nwait 20\n" + QUIT), 0);
  EXPECT_EQ(Read("Orsel.Cfg"), config);
  EXPECT_EQ(Read("Assenze.txt"), BOOK);
}

TEST_F(RenameLines, RenamedTwiceTheLinesGoBackToTheNameTheFileHolds) {
  EXPECT_EQ(Play(RenameFirstTo("Ada") + "text n\nwait 20\n" + RenameFirstTo("Bea") + "text n\nwait 20\n" + QUIT), 0);
  EXPECT_EQ(Read("Assenze.txt"), BOOK);
}

TEST_F(RenameLines, SalvaConfigLaterKeepsTheNewName) {
  EXPECT_EQ(Play(RenameFirstTo("Ada") + "text n\nwait 20\n" + at::Menu(1, 3) + "wait 20\n" + QUIT), 0);
  EXPECT_EQ(Read("Assenze.txt"), RENAMED);
}

// "Carica config." gives back the file's names, and the lines follow them.
TEST_F(RenameLines, AnotherConfigurationLoadedTakesTheLinesBack) {
  EXPECT_EQ(Play(RenameFirstTo("Ada") + "text n\nwait 20\n" + at::Menu(1, 2) + "wait 20\n"), END);
  EXPECT_STREQ(L[0].nom, "Nome 1");
  EXPECT_EQ(Read("Assenze.txt"), BOOK);
}

// Undone, the rename leaves nothing to give back.
TEST_F(RenameLines, UndoneTheRenameLeavesTheLinesAsTheyWere) {
  EXPECT_EQ(Play(RenameFirstTo("Ada") + "text n\nwait 20\nCtrl+Z\nwait 20\n" + QUIT), 0);
  EXPECT_STREQ(L[0].nom, "Nome 1");
  EXPECT_EQ(Read("Assenze.txt"), BOOK);
}

TEST_F(RenameLines, EndedFromOutsideTheLinesGoBack) {
  ASSERT_TRUE(StartChild(RenameFirstTo("Ada") + "text n\n"));
  ASSERT_TRUE(WIFSIGNALED(EndChild(SIGTERM)));
  EXPECT_EQ(Read("Assenze.txt"), BOOK);
}

// Regole.txt's lines follow a rename as Assenze.txt's do, also when only
// they move: kept with the configuration saved, given back at the exit
// without it.
TEST_F(RenameLines, TheRulesLinesFollowAsTheAbsencesDo) {
  const std::string rules = "# squadra\r\nNome 1;turni=AB\r\nriposo;12\r\n";
  Write("Assenze.txt", "Nome 2;02/05/2024;;M\r\n");
  Write("Regole.txt", rules);
  EXPECT_EQ(Play(RenameFirstTo("Ada") + "snap asked.png\ntext n\nwait 20\n" + QUIT), 0);
  ExpectDialog(Snap("asked.png"), "Salvare la", "configurazione ?");
  EXPECT_EQ(Read("Regole.txt"), rules);
  EXPECT_EQ(Play(RenameFirstTo("Ada") + "text s\nwait 20\n" + QUIT), 0);
  EXPECT_EQ(Read("Regole.txt"), "# squadra\r\nAda;turni=AB\r\nriposo;12\r\n");
}

// A rename that moves no line asks nothing, as before.
TEST_F(RenameLines, ARenameWithoutLinesAsksNothing) {
  EXPECT_EQ(Play("Down\nwait 20\nDown\nwait 20\nEnter\n" + Repeat("Backspace", 16) + Type("Cora") +
                 "Enter\nwait 20\nsnap after.png\n"),
            END);
  EXPECT_TRUE(ColourIn(Snap("after.png"), LIGHTGRAY, {220, 160, 420, 320}).empty());
  EXPECT_EQ(Read("Assenze.txt"), BOOK);
}

}  // namespace
}  // namespace apptest
