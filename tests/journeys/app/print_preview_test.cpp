// F3 "Stampa": the printed report's pages in a preview before they go, 80
// characters a row, a page's end a dashed rule; Enter sends them as the
// menu's "Stampa" does, Esc sends nothing.
#include "rota/core/report_text.h"
#include "rota/core/shown_month.h"
#include "tests/journeys/faults/cued_journey.h"

namespace apptest {
namespace {

const int END = platform::headless::SCRIPT_END;

// The report of the month shown, a line each (the form feeds kept).
std::vector<std::string> ReportLines() {
  const std::string text = ReportText(MonthShown());
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
    end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
  }
  return lines;
}

// Row k of the preview's page shows line: its characters 7 pixels apart.
void ExpectPreviewRow(const Frame& f, int k, const std::string& line) {
  const int y = 62 + 8 * k;
  const Pixels want = Drawn(
      [&] {
        setcolor(WHITE);
        settextstyle(0, 0, 1);
        settextjustify(0, 2);
        for (std::size_t i = 0; i < line.size(); ++i) {
          const char c[2] = {line[i], 0};
          outtextxy(16 + 7 * static_cast<int>(i), y, c);
        }
      },
      WHITE, {12, y, 580, y + 7});
  EXPECT_EQ(ColourIn(f, BLACK, {12, y, 580, y + 7}), want) << "row " << k;
}

class PrintPreview : public CuedJourney {
 protected:
  void SetUp() override {
    CuedJourney::SetUp();
    Write("Orsel.Cfg", Config(30));  // two pages
    StandInSpooler("cat > '" + Path("printed") + "'\n");
  }
};

TEST_F(PrintPreview, F3StampaShowsThePagesAndEnterSendsThem) {
  EXPECT_EQ(PlayParts({{DEVELOP + "F3\nwait 20\ntext s\nwait 20\nsnap first.png\nPgDn\nwait 20\nsnap second.png\n"
                        "Enter\nwait 20\n",
                        nullptr}}),
            END);
  // Two pages of 64 and 24 lines, each ended by a form feed (the last one
  // a line of its own here), are 90 rows with their rules: Page Down shows
  // the last 46.
  const std::vector<std::string> report = ReportLines();
  ASSERT_EQ(report.size(), 64u + 24u + 1u);
  ASSERT_EQ(report[64][0], '\f');
  const Frame first = Snap("first.png"), second = Snap("second.png");
  for (int k = 0; k < 46; ++k) ExpectPreviewRow(first, k, report[k]);
  for (int k = 0; k < 20; ++k) ExpectPreviewRow(second, k, report[44 + k]);
  EXPECT_FALSE(ColourIn(second, DARKGRAY, {14, 62 + 8 * 20, 578, 69 + 8 * 20}).empty()) << "no rule at the page's end";
  ExpectPreviewRow(second, 21, report[64].substr(1));
  for (int k = 22; k < 45; ++k) ExpectPreviewRow(second, k, report[43 + k]);
  EXPECT_FALSE(ColourIn(second, DARKGRAY, {14, 62 + 8 * 45, 578, 69 + 8 * 45}).empty()) << "no rule at the end";
  const std::string sent = Read("printed");
  ASSERT_FALSE(sent.empty());
  // What the menu's "Stampa" sends, byte for byte.
  std::filesystem::remove(Path("printed"));
  EXPECT_EQ(PlayParts({{DEVELOP + at::Menu(2, 4) + "wait 20\n", nullptr}}), END);
  EXPECT_EQ(Read("printed"), sent);
}

TEST_F(PrintPreview, EscSendsNothingAndGivesTheScreenBack) {
  EXPECT_EQ(PlayParts({{DEVELOP + "wait 20\nsnap before.png\nF3\nwait 20\ntext s\nwait 20\nEsc\nwait 20\nsnap after.png\n",
                        nullptr}}),
            END);
  EXPECT_FALSE(Exists("printed"));
  EXPECT_EQ(Snap("after.png"), Snap("before.png"));
}

}  // namespace
}  // namespace apptest
