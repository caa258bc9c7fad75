// Journeys through the Setup pages and the print command, opened from the
// menu bar of the running program, and the exit question's look.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/journeys/app/journey.h"

namespace apptest {
namespace {

const int END = platform::headless::SCRIPT_END;
const std::string PARAMETRI = at::Menu(1, 0);
const std::string DEF_ORSEL = at::Menu(1, 1);
const std::string STAMPA = at::Menu(2, 4);
const std::string SALVA_CONFIG_BUTTON = "click 445 212\n";  // "Salva" of either page

TEST_F(Journey, ParametersOkRaisesTheWorkersAndEmptiesTheDevelopedTable) {
  EXPECT_EQ(Play(DEVELOP + PARAMETRI + Repeat("text +", 3) + "Enter\nwait 20\nsnap after.png\n"), END);
  EXPECT_EQ(NT, 33);
  EXPECT_EQ(SVI, 0);
  EXPECT_TRUE(TableEmpty(Snap("after.png")));
}

TEST_F(Journey, ParametersAnnullaAfterSalvaKeepsMemoryAsItWasAndTheFileAsSaved) {
  EXPECT_EQ(Play(DEVELOP + PARAMETRI + Repeat("text -", 2) + SALVA_CONFIG_BUTTON + "Esc\nwait 20\n"), END);
  EXPECT_EQ(NT, 30);
  EXPECT_EQ(SVI, 1);  // nothing applied: the month stays developed
  std::string first = Read("Orsel.Cfg");
  first = first.substr(0, first.find('\r'));
  EXPECT_EQ(first, "28 7 5 3 0 2 2 2 0");
}

TEST_F(Journey, ShiftLetterChangedOnItsPageRewritesTheDevelopedMonth) {
  EXPECT_EQ(Play(DEVELOP + DEF_ORSEL + "F1\nBackspace\ntext X\nEnter\nEnter\nwait 20\n"), END);
  EXPECT_EQ(turA, 'X');
  EXPECT_EQ(SVI, 1);
  bool any_x = false;
  for (int r = 0; r < NT; ++r)
    for (int d = 0; d < 31; ++d) {
      EXPECT_NE(L[r].tur[d], 'A');
      any_x = any_x || L[r].tur[d] == 'X';
    }
  EXPECT_TRUE(any_x);
}

// "Stampa" hands the report to the spooler found on PATH; a stand-in
// spooler keeps what it was given.
TEST_F(Journey, PrintGoesToTheSpoolerAsUtf8) {
  const std::string bin = Path("bin");
  std::filesystem::create_directories(bin);
  {
    std::ofstream lp(bin + "/lp");
    lp << "#!/bin/sh\ncat > '" << Path("printed") << "'\n";
  }
  std::filesystem::permissions(bin + "/lp", std::filesystem::perms::owner_all);
  const char* old = std::getenv("PATH");
  const std::string saved = old ? old : "";
  setenv("PATH", (bin + ":" + saved).c_str(), 1);
  const int code = Play(DEVELOP + STAMPA + "wait 20\n");
  setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(code, END);
  const std::string printed = Read("printed");
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed.rfind("\xE2\x95\x94\xE2\x95\x90", 0), 0u);  // starts with the box corner and a line
  EXPECT_NE(printed.find("CALVENDORI      -     Mese di     Maggio 2024     -    Pagina 1 / 2"), std::string::npos);
  EXPECT_NE(printed.find("\r\n"), std::string::npos);
  EXPECT_NE(printed.find("\f"), std::string::npos);
}

TEST_F(Journey, TheExitQuestionMatchesItsReference) {
  EXPECT_EQ(Play("wait 20\nEsc\nwait 20\nsnap dialog_exit.png\nEsc\nwait 20\n"), END);
  ExpectSameAsReference(Path("dialog_exit.png"), std::string(ORSEL_SCREENS) + "/dialog_exit.png", ORSEL_ACTUAL_DIR,
                        "dialog_exit");
}

}  // namespace
}  // namespace apptest
