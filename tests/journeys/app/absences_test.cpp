// Journeys of the absences in the window: the right button on a cell, the
// grid of an undeveloped month, a rename, and the F4 window.
#include "tests/journeys/app/journey.h"

namespace apptest {
namespace {

const int END = platform::headless::SCRIPT_END;

// The kind lines a new file gets.
const char KINDS[] = "F;Ferie\nM;Malattia\nP;Permesso\nR;Riposo richiesto;richiesta\n";

std::string RightClick(int i, int j) { return "rclick " + at::Cell(i, j) + "\n"; }

// The lines of Assenze.txt that are no comment.
std::string Lines(const std::string& file) {
  std::string out;
  std::size_t at = 0;
  while (at < file.size()) {
    std::size_t end = file.find("\r\n", at);
    if (end == std::string::npos) end = file.size();
    const std::string line = file.substr(at, end - at);
    if (!line.empty() && line[0] != '#') out += line + "\n";
    at = end + 2;
  }
  return out;
}

struct CycleCase {
  const char* name;
  int clicks;
  char shown;        // what the cell of 2 May shows
  const char* line;  // the absence line after the clicks, "" for none
};

class RightButton : public Journey, public ::testing::WithParamInterface<CycleCase> {};

// 2 May 2024 is a Thursday; the month is not developed.
TEST_P(RightButton, CyclesTheDaysAbsenceThroughTheKindsAndSavesAtOnce) {
  const CycleCase& c = GetParam();
  Write("Orsel.Cfg", Config(5));
  std::string script;
  for (int i = 0; i < c.clicks; ++i) script += RightClick(1, 1) + "wait 20\n";
  EXPECT_EQ(Play(script + "wait 20\n"), END);
  EXPECT_EQ(Lines(Read("Assenze.txt")), std::string(KINDS) + c.line);
  ExpectCell(Snapshot(), 1, 1, c.shown, WHITE);
  ExpectCell(Snapshot(), 0, 1, ' ', WHITE);
  EXPECT_EQ(SVI, 0);
}

INSTANTIATE_TEST_SUITE_P(Journeys, RightButton,
                         ::testing::Values(CycleCase{"Once", 1, 'F', "Nome 2;02/05/2024;;F\n"},
                                           CycleCase{"Twice", 2, 'M', "Nome 2;02/05/2024;;M\n"},
                                           CycleCase{"FourTimesTheRequest", 4, 'R', "Nome 2;02/05/2024;;R\n"},
                                           CycleCase{"FiveTimesBackToNone", 5, ' ', ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Journey, ARightClickOnASundayOrAHolidayDoesNothing) {
  Write("Orsel.Cfg", Config(5));
  // 5 May 2024 is a Sunday, 1 May a holiday.
  EXPECT_EQ(Play(RightClick(0, 4) + "wait 20\n" + RightClick(0, 0) + "wait 20\n"), END);
  EXPECT_FALSE(Exists("Assenze.txt"));
}

TEST_F(Journey, ARightClickSplitsALongerAbsenceAndKeepsEveryOtherLine) {
  Write("Orsel.Cfg", Config(5));
  Write("Assenze.txt", "# ferie di maggio\r\nNome 1;02/05/2024;10/05/2024;F\r\nNome 3; 2024-05-06 ;;P\r\n");
  EXPECT_EQ(Play(RightClick(0, 2) + "wait 20\n"), END);
  EXPECT_EQ(Read("Assenze.txt"),
            "# ferie di maggio\r\nNome 3; 2024-05-06 ;;P\r\nNome 1;02/05/2024;;F\r\nNome 1;04/05/2024;10/05/2024;F\r\n"
            "Nome 1;03/05/2024;;M\r\n");
  // The undeveloped grid shows them, Saturdays too, never on a Sunday.
  const Frame f = Snapshot();
  ExpectCell(f, 0, 1, 'F', WHITE);
  ExpectCell(f, 0, 2, 'M', WHITE);
  ExpectCell(f, 0, 3, 'F', YELLOW);
  ExpectCell(f, 0, 4, ' ', RED);
  ExpectCell(f, 0, 9, 'F', WHITE);
  ExpectCell(f, 0, 10, ' ', YELLOW);
  ExpectCell(f, 2, 5, 'P', WHITE);
}

TEST_F(Journey, InADevelopedMonthTheCellShowsTheLetterAndGetsItsShiftBack) {
  Write("Orsel.Cfg", Config(10));
  EXPECT_EQ(Play(DEVELOP + "wait 20\n"), END);
  const char shift = L[0].tur[1];
  ASSERT_NE(shift, ' ');
  EXPECT_EQ(Play(DEVELOP + "wait 20\n" + RightClick(0, 1) + "wait 20\nsnap one.png\n" +
                 Repeat(RightClick(0, 1) + "wait 20", 4)),
            END);
  ExpectCell(Snap("one.png"), 0, 1, 'F', WHITE);
  // Back to none, the cell holds its shift again.
  EXPECT_EQ(L[0].tur[1], shift);
  ExpectCell(Snapshot(), 0, 1, shift, WHITE);
  EXPECT_EQ(SAL, 0);
  EXPECT_EQ(Lines(Read("Assenze.txt")), KINDS);
}

TEST_F(Journey, InADevelopedMonthARightClickMarksTheMonthUnsaved) {
  Write("Orsel.Cfg", Config(10));
  EXPECT_EQ(Play(DEVELOP + "wait 20\n" + SAVE + "wait 20\nEnter\nwait 20\n" + RightClick(0, 1) + "wait 20\n"), END);
  EXPECT_EQ(L[0].tur[1], 'F');
  EXPECT_EQ(SAL, 0);
  EXPECT_EQ(Lines(Read("Assenze.txt")), std::string(KINDS) + "Nome 1;02/05/2024;;F\n");
}

TEST_F(Journey, RenamingAWorkerRenamesTheirLines) {
  Write("Orsel.Cfg", Config(5));
  Write("Assenze.txt", "Nome 1;02/05/2024;03/05/2024;F\r\nNome 2;02/05/2024;;M\r\n");
  EXPECT_EQ(Play("Enter\n" + Repeat("Backspace", 12) + Type("Ada") + "Enter\nwait 20\n"), END);
  EXPECT_EQ(Read("Assenze.txt"), "Ada;02/05/2024;03/05/2024;F\r\nNome 2;02/05/2024;;M\r\n");
}

}  // namespace
}  // namespace apptest
