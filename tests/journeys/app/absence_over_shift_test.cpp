// Journeys of an absence added over a shift in a developed month: the
// offer of Copri both ways (the right button, F4 "Aggiungi"), the grid's
// mark of a shift worked by someone away, and Copri's viewer with the cells
// it changed marked until the next change.
#include <algorithm>
#include <cmath>

#include "rota/app/app_state.h"
#include "rota/app/absence_cells.h"
#include "rota/app/month_table.h"
#include "rota/core/check_files.h"
#include "rota/core/check_text.h"
#include "rota/core/shown_month.h"
#include "tests/journeys/app/journey.h"

namespace apptest {
namespace {

const int END = platform::headless::SCRIPT_END;

std::string RightClick(int i, int j) { return "rclick " + at::Cell(i, j) + "\n"; }

// Ten workers, six of them needed on a weekday: four stand free each day.
class OverAShift : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    const int weekday[4] = {2, 2, 2, 0};
    Write("Orsel.Cfg", Config(10, weekday));
    EXPECT_EQ(Play(DEVELOP + "wait 20\n"), END);
    for (int r = 0; r < NT; ++r) developed.emplace_back(L[r].tur);
  }
  // The row whose cell of day d (1..31) was blank and now holds c.
  int TookOver(int d, char c) const {
    for (int r = 0; r < NT; ++r)
      if (developed[r][d - 1] == ' ' && L[r].tur[d - 1] == c) return r;
    return -1;
  }
  std::vector<std::string> developed;
};

// Si: the shift of 2 May goes to a colleague, the viewer says so a line a
// change, both cells are marked blue until the next change.
TEST_F(OverAShift, TheRightButtonOffersCopriAndSiCoversIt) {
  const char shift = developed[0][1];
  ASSERT_NE(shift, ' ');
  EXPECT_EQ(Play(DEVELOP + "wait 20\n" + RightClick(0, 1) + "wait 20\nsnap asked.png\ntext s\nwait 20\nsnap lines.png\n"
                 "Esc\nwait 20\nsnap marked.png\n" + at::ClickCell(9, 2) + "wait 20\n"),
            END);
  ExpectDialog(Snap("asked.png"), "Assente con 1 turno:", "coprirlo ?");
  const int sub = TookOver(2, shift);
  ASSERT_GE(sub, 0);
  const Frame lines = Snap("lines.png");
  ExpectViewerLine(lines, 0, "1 turno coperto, 0 scoperti");
  ExpectViewerLine(lines, 1, std::string("Gi 02 Nome 1 ") + shift + " -> Nome " + std::to_string(sub + 1));
  EXPECT_EQ(L[0].tur[1], 'F');
  const Frame marked = Snap("marked.png");
  ExpectCell(marked, 0, 1, 'F', ABSENCE_COLOUR, COVERED_FACE);
  ExpectCell(marked, sub, 1, shift, WHITE, COVERED_FACE);
  // A cell changed by hand: the marks go.
  ExpectCell(Snapshot(), 0, 1, 'F', ABSENCE_COLOUR);
  ExpectCell(Snapshot(), sub, 1, shift, WHITE);
  EXPECT_EQ(SAL, 0);
}

// No: the cell keeps its shift, marked as worked by someone away, on every
// way the month comes back to the screen, and F2 tells it; edited by hand
// to the free day, the mark goes.
TEST_F(OverAShift, NoLeavesTheShiftMarked) {
  const char shift = developed[0][1];
  EXPECT_EQ(Play(DEVELOP + "wait 20\n" + RightClick(0, 1) + "wait 20\ntext n\nwait 20\nsnap kept.png\n" + SAVE +
                 "wait 20\nEnter\nwait 20\nRight\nwait 20\nLeft\nwait 20\nsnap back.png\nF2\nwait 20\nsnap check.png\n"
                 "Esc\nwait 20\n"),
            END);
  ExpectCell(Snap("kept.png"), 0, 1, shift, WHITE, AWAY_AT_WORK_FACE);
  ExpectCell(Snap("back.png"), 0, 1, shift, WHITE, AWAY_AT_WORK_FACE);
  EXPECT_EQ(L[0].tur[1], shift);
  const Month m = MonthShown();
  const std::vector<std::string> lines = CheckLines(m, CheckInFolder(m));
  const std::string said = std::string("Gi  2 Nome 1: turno ") + shift + " in assenza F";
  EXPECT_NE(std::find(lines.begin(), lines.end(), said), lines.end()) << said;
  const int clicks = shift == 'A' ? 4 : shift == 'B' ? 3 : shift == 'C' ? 2 : 1;  // round to the free day
  EXPECT_EQ(Play(Repeat(at::ClickCell(0, 1).substr(0, at::ClickCell(0, 1).size() - 1), clicks) + "wait 20\n"), END);
  EXPECT_EQ(L[0].tur[1], 'L');
  ExpectCell(Snapshot(), 0, 1, 'L', WHITE);
}

// F4 "Aggiungi" of two days of Ferie over two shifts asks once for both.
TEST_F(OverAShift, F4AddingAnAbsenceOverShiftsOffersCopriForThemAll) {
  const std::string clear = Repeat("Backspace", 10);
  const std::string add = "F4\nwait 20\ntext a\nwait 20\nF1\n" + clear + Type("02/05/2024") + "Enter\nF2\n" + clear +
                          Type("03/05/2024") + "Enter\nEnter\nwait 20\nsnap asked.png\n";
  ASSERT_NE(developed[0][1], ' ');
  ASSERT_NE(developed[0][2], ' ');
  EXPECT_EQ(Play(DEVELOP + "wait 20\n" + add + "text n\nwait 20\nEsc\nwait 20\n"), END);
  ExpectDialog(Snap("asked.png"), "Assente con 2 turni:", "coprirli ?");
  ExpectCell(Snapshot(), 0, 1, developed[0][1], WHITE, AWAY_AT_WORK_FACE);
  ExpectCell(Snapshot(), 0, 2, developed[0][2], WHITE, AWAY_AT_WORK_FACE);

  std::filesystem::remove(Path("Assenze.txt"));
  EXPECT_EQ(Play(DEVELOP + "wait 20\n" + add + "text s\nwait 20\nsnap lines.png\nEsc\nwait 20\nEsc\nwait 20\n"), END);
  ExpectViewerLine(Snap("lines.png"), 0, "2 turni coperti, 0 scoperti");
  EXPECT_EQ(L[0].tur[1], 'F');
  EXPECT_EQ(L[0].tur[2], 'F');
  EXPECT_GE(TookOver(2, developed[0][1]), 0);
  EXPECT_GE(TookOver(3, developed[0][2]), 0);
}

// The marks' faces are their own, and every letter a marked cell can show
// stands out on its face (a contrast of at least 4.5 to 1 in the default
// colours).
TEST(CellMarks, AreReadableOnTheirFaces) {
  auto luminance = [](int col) {
    double l = 0;
    const double weight[3] = {0.2126, 0.7152, 0.0722};
    for (int c = 0; c < 3; ++c) {
      const double v = ((EGA_RGB[col] >> (16 - 8 * c)) & 0xFF) / 255.0;
      l += weight[c] * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return l;
  };
  auto contrast = [&](int a, int b) {
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
  };
  ResetApp();
  app.grid.kind_letter['F'] = true;  // an absence's letter
  EXPECT_NE(AWAY_AT_WORK_FACE, CELL_FACE);
  EXPECT_NE(COVERED_FACE, CELL_FACE);
  EXPECT_NE(AWAY_AT_WORK_FACE, COVERED_FACE);
  for (int day : {WHITE, YELLOW, RED})
    for (bool away : {false, true})
      for (bool covered : {false, true}) {
        if (!away && !covered) continue;
        for (char c : {'A', 'F'}) {
          const CellLook look = LookOf(c, day, away, covered);
          EXPECT_GE(contrast(look.letter, look.face), 4.5) << "day colour " << day << " away " << away;
        }
      }
  ResetApp();
}

}  // namespace
}  // namespace apptest
