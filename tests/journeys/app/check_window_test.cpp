// F2 on the main screen: the rota check in the viewer's window, closed with
// Esc, the screen given back exactly and the month untouched.
#include <algorithm>
#include <regex>

#include "rota/core/check.h"
#include "rota/core/check_files.h"
#include "rota/core/check_text.h"
#include "rota/core/shown_month.h"
#include "tests/journeys/app/journey.h"

namespace apptest {
namespace {

std::vector<std::string> Cells() {
  std::vector<std::string> rows;
  for (int r = 0; r < NT; ++r) rows.emplace_back(L[r].tur);
  return rows;
}

// A developed month with one cell emptied by hand: F2 lists that day as short.
TEST_F(Journey, F2ShowsTheCheckAndEscGivesTheScreenBack) {
  const std::string script = DEVELOP + at::ClickCell(0, 6) + "wait 20\nsnap before.png\nF2\nsnap check.png\n" +
                             "PageDown\nsnap page2.png\nEsc\nsnap after.png\nwait 20\n";
  EXPECT_EQ(Play(script), platform::headless::SCRIPT_END);
  const Month m = MonthShown();
  const std::vector<std::string> lines = CheckLines(m, CheckInFolder(m));
  ASSERT_GT(lines.size(), 50u);

  const Frame check = Snap("check.png");
  EXPECT_TRUE(Uniform(check, {143, 148, 146, 351}, 15));  // the viewer's white page
  for (int k = 0; k < VIEWER_LINES; ++k) ExpectViewerLine(check, k, lines[k]);
  EXPECT_EQ(lines[0], "Verifica: Maggio 2024");
  // Hours the Italian way: "44,0", never "44.0".
  const std::regex comma("[0-9],[0-9]"), dot("[0-9]\\.[0-9]");
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return std::regex_search(l, comma); }));
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [&](const std::string& l) { return std::regex_search(l, dot); }));
  // The rules' findings come on the first page, after the short day.
  const auto rules = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Regole (", 0) == 0; });
  ASSERT_NE(rules, lines.end());
  EXPECT_LT(rules - lines.begin(), VIEWER_LINES);
  const Frame page2 = Snap("page2.png");
  for (int k = 0; k < VIEWER_LINES; ++k) ExpectViewerLine(page2, k, lines[VIEWER_LINES + k]);

  EXPECT_EQ(Snap("after.png"), Snap("before.png"));
}

TEST_F(Journey, F2NeverChangesTheMonth) {
  EXPECT_EQ(Play(DEVELOP + SAVE + "Enter\nwait 20\n"), platform::headless::SCRIPT_END);
  const std::vector<std::string> developed = Cells();
  const std::string saved = Read("Mag2024.ORS");
  EXPECT_EQ(Play("wait 20\nF2\nEsc\nF2\nEnter\nwait 20\n"), platform::headless::SCRIPT_END);
  EXPECT_EQ(Cells(), developed);
  EXPECT_EQ(SVI, 1);
  EXPECT_EQ(SAL, 1);
  EXPECT_EQ(MesCor, 5);
  EXPECT_EQ(Read("Mag2024.ORS"), saved);
}

TEST_F(Journey, F2OnAnUndevelopedMonthSaysSo) {
  EXPECT_EQ(Play("wait 20\nsnap before.png\nF2\nsnap check.png\nEsc\nsnap after.png\nwait 20\n"),
            platform::headless::SCRIPT_END);
  const Frame check = Snap("check.png");
  ExpectViewerLine(check, 0, "Verifica: Maggio 2024");
  ExpectViewerLine(check, 2, "Il mese non \x8A sviluppato:");
  ExpectViewerLine(check, 3, "non c'\x8A nulla da verificare.");
  EXPECT_EQ(Snap("after.png"), Snap("before.png"));
  EXPECT_EQ(SVI, 0);
}

// F5: the year of the month shown from the folder's files, a damaged one
// named; Esc gives the screen back.
TEST_F(Journey, F5ShowsTheYearAndEscGivesTheScreenBack) {
  Write("Set2024.ORS", "9 2024\r\n3 1 0 0 0 0 0 0 0\r\nAnna\r\n");
  const std::string script = DEVELOP + SAVE + "Enter\nwait 20\nsnap before.png\nF5\nsnap year.png\nEsc\nsnap after.png\nwait 20\n";
  EXPECT_EQ(Play(script), platform::headless::SCRIPT_END);
  const Frame year = Snap("year.png");
  const char* const rows[] = {"Anno 2024", "Mesi con un file (1): Mag", "Mesi senza file: Gen Feb Mar Apr Giu Lug",
                              "  Ago Set Ott Nov Dic", "File danneggiato, escluso: Set2024.ORS", "30 lavoratori"};
  for (int k = 0; k < 6; ++k) ExpectViewerLine(year, k, rows[k]);
  EXPECT_EQ(Snap("after.png"), Snap("before.png"));
}

}  // namespace
}  // namespace apptest
