// F7 "Ottimizza" as a journey: the window shows the rounds and the best
// value, Esc stops and keeps the best month found, which comes back
// unsaved and developed with every cell the team's rules allow, F2 checks
// it and Ctrl+Z takes it back; on a developed month the days before the
// one chosen stay.
#include "rota/core/check.h"
#include "rota/core/month_file.h"
#include "rota/core/shown_month.h"
#include "tests/journeys/app/journey.h"

namespace apptest {
namespace {

// Ten workers, three timed shifts, small figures.
std::string TeamConfig() {
  std::string c = "10 2 2 1 0 1 1 1 0\r\nA B C D L\r\nMattina 6-14\r\nPomeriggio 14-22\r\nNotte 22-6\r\nTurno D\r\n"
                  "Giorno Libero\r\n";
  for (int i = 1; i <= 10; ++i) c += "Nome " + std::to_string(i) + "\r\n";
  return c;
}

// The yellow text of the F7 window's line at y.
Pixels LineAt(const Frame& f, int y) { return ColourIn(f, 14, {104, y - 8, 536, y + 8}); }
Pixels LineOf(const char* text, int y) {
  return Drawn([&] { DText2(320, y, text, 0, 0, 1, 1, 1, 1, 14, 0); }, 14, {104, y - 8, 536, y + 8});
}

TEST_F(Journey, F7ShowsProgressAndEscKeepsTheBestMonth) {
  Write("Orsel.Cfg", TeamConfig());
  const std::string script =
      "wait 20\nF7\nwait 20\nsnap progress.png\nEsc\nwait 20\nsnap done.png\nEnter\nwait 20\nsnap after.png\n";
  EXPECT_EQ(Play(script, Day(2027, 2, 1)), platform::headless::SCRIPT_END);
  const Frame progress = Snap("progress.png");
  EXPECT_EQ(LineAt(progress, 188), LineOf("Ottimizzazione in corso (Esc ferma)", 188));
  EXPECT_EQ(LineAt(progress, 238), LineOf("Giri fatti: 1", 238));
  EXPECT_FALSE(LineAt(progress, 262).empty());  // the best value in words
  EXPECT_EQ(LineAt(Snap("done.png"), 188), LineOf("Fermato: il mese migliore trovato", 188));

  const Month m = MonthShown();
  EXPECT_TRUE(m.developed);
  EXPECT_EQ(SAL, 0);
  EXPECT_EQ(RuleFindings(CheckMonth(m)), 0);
  int worked = 0;
  for (int r = 0; r < m.workers; ++r)
    for (int d = 0; d < m.Days(); ++d) worked += m.shifts.ShiftOf(m.row[r].tur[d]) >= 0;
  EXPECT_GT(worked, 60);
  EXPECT_TRUE(ShowsUndoLine(Snap("after.png"), "Annulla: Ottimizza"));
}

TEST_F(Journey, F7OnADevelopedMonthKeepsTheDaysBeforeTheOneChosen) {
  Write("Orsel.Cfg", TeamConfig());
  // Developed as specified and saved; then, on the 10th, F7 offers that day.
  EXPECT_EQ(Play(DEVELOP + SAVE + "Enter\nwait 20\nF7\nwait 20\nsnap from.png\nEnter\nwait 20\nEsc\nwait 20\nEnter\n"
                     "wait 20\n",
                 Day(2027, 3, 10)),
            platform::headless::SCRIPT_END);
  const Result<Month> before = ReadMonthFile(Path("Mar2027.ORS").c_str());
  ASSERT_TRUE(before) << before.why();
  EXPECT_EQ(LineAt(Snap("from.png"), 225), LineOf("Ripianifica dal giorno 10 Me", 225));
  const Month after = MonthShown();
  Month published = *before;
  published.shifts = after.shifts;  // the file holds no descriptions: the hours are the configuration's
  EXPECT_EQ(SAL, 0);
  int changed = 0;
  for (int r = 0; r < after.workers; ++r)
    for (int d = 0; d < after.Days(); ++d) {
      if (d < 9) {
        EXPECT_EQ(after.row[r].tur[d], before->row[r].tur[d]) << "row " << r << " day " << d + 1;
      }
      changed += after.row[r].tur[d] != before->row[r].tur[d];
    }
  EXPECT_GT(changed, 0);
  // Its first round already mends rests the specified development leaves
  // short from the 10th on.
  const auto short_rests = [](const Month& m) {
    int n = 0;
    for (const Finding& f : CheckMonth(m).findings) n += f.rule == Rule::ShortRest && f.day >= 10;
    return n;
  };
  EXPECT_LT(short_rests(after), short_rests(published));
}

// What keeps the helper from planning is said in Italian in the window.
TEST_F(Journey, F7SaysInItalianWhyItCannotPlan) {
  Write("Orsel.Cfg", TeamConfig());
  std::filesystem::create_directory(Path("Regole.txt"));
  EXPECT_EQ(Play("wait 20\nEsc\nwait 20\nF7\nwait 20\nsnap failed.png\nEnter\nwait 20\n", Day(2027, 2, 1)),
            platform::headless::SCRIPT_END);
  ExpectDialog(Snap("failed.png"), "Impossibile ottimizzare:", "Regole.txt illeggibile");
  EXPECT_FALSE(MonthShown().developed);
}

}  // namespace
}  // namespace apptest
