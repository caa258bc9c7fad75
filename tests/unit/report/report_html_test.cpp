/*
 * Checks the HTML page of a month, mostly in memory: Month fills the shared state, the test may
 * overwrite names, descriptions or cells, and HtmlText(MonthShown()) then draws the page from that
 * state. Lines are picked by their opening tag and indexed in page order, so a day is found at its
 * number less one and a second worker's cells follow the first's. Two tests run EsportaHTM with a
 * scripted key instead and read the file it leaves.
 */
#include "rota/core/report_html.h"

#include <algorithm>
#include <filesystem>

#include "KEYMOUSE/Key.h"
#include "RUNLIB/dialogs.h"
#include "report_fixture.h"
#include "rota/app/report.h"

namespace rota_test {
namespace {

class Html : public ReportTest {
 protected:
  static std::string Page() { return HtmlText(MonthShown()); }
  // The lines of the page that start with prefix, in order.
  static Lines Starting(const std::string& prefix) {
    Lines out;
    for (const std::string& l : Split(Page()))
      if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
    return out;
  }
};

// A small complete page: a common February, two workers whose names and a
// description hold markup characters and accented letters, a letter above
// 0x7F.
TEST_F(Html, ASmallPageOnDiskIsTheGoldenOne) {
  Month(2, 2023, 2);
  std::snprintf(L[0].nom, sizeof L[0].nom, "%s", "Rossi & <Figli>");
  std::snprintf(L[1].nom, sizeof L[1].nom, "%s", "Citt\x85 \"Nuova\"");
  std::snprintf(DESC[3], sizeof DESC[3], "%s", "Turno pi\x97 lungo");
  // Month has already copied the old letter into the cells, so the new one has to be put there
  // too; changing turD alone would leave those days showing D.
  turD = 0x87;  // c cedilla
  for (lav& w : L) std::replace(w.tur, w.tur + MAXGIO, 'D', '\x87');
  L[1].tur[1] = ' ';
  // The key has to be queued before Run, because the export ends with a message that waits for
  // one.
  script.Key(INV);
  Run(EsportaHTM);
  const std::string disk = Read("Feb2023.HTM");
  EXPECT_TRUE(SameAsFixture(disk, "page.htm"));
  // Where char is signed, a byte such as 0x8A is negative and would pass as less than 0x80, hence
  // the cast.
  EXPECT_TRUE(std::all_of(disk.begin(), disk.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
  EXPECT_TRUE(disk.ends_with("</TR>\r\n</TABLE>\r\n</BODY>\r\n</HTML>"));  // no line end after the last tag
}

TEST_F(Html, MarkupAndHighBytesBecomeReferences) {
  Month(1, 2024, 1);
  // Names are in code page 437 and the references are Unicode numbers: 0x8A is è, 232, and 0xE1 is
  // ß, 223, where Latin-1 would make it 225.
  std::snprintf(L[0].nom, sizeof L[0].nom, "%s", "A<b>&\"c\" \x8A\xE1");
  std::snprintf(DESC[0], sizeof DESC[0], "%s", "Pi\x97 & meno <8>");
  turB = '&';
  for (char& c : L[0].tur)
    if (c == 'B') c = '&';
  L[0].tur[1] = '\x82';
  EXPECT_EQ(Starting("<TD ALIGN=left>").at(0), "<TD ALIGN=left><FONT SIZE=-1>A&lt;b&gt;&amp;&quot;c&quot; &#232;&#223;</FONT></TD>");
  const Lines legend = Starting("<TR><TD>");
  EXPECT_EQ(legend.at(0), "<TR><TD>A</TD><TD>Pi&#249; &amp; meno &lt;8&gt;</TD></TR>");
  EXPECT_EQ(legend.at(1), "<TR><TD>&amp;</TD><TD>Orario 12:00-16:00</TD></TR>");
  const Lines cells = Starting("<TD><FONT");
  EXPECT_EQ(cells.at(1), "<TD><FONT SIZE=-1>&#233;</FONT></TD>");  // 2 January
  // B falls on the days with day % 6 = 1. The 1st and 7th are rest days and the 13th is a coloured
  // Saturday, so the 19th, a Friday, is the first to give this plain cell.
  EXPECT_NE(std::find(cells.begin(), cells.end(), "<TD><FONT SIZE=-1>&amp;</FONT></TD>"), cells.end());
}

struct DayColour {
  int month, year, day;
  const char* attribute;
};

class DayColours : public Html, public ::testing::WithParamInterface<DayColour> {};

TEST_P(DayColours, HolidaysDarkRedSaturdaysYellow) {
  const DayColour& c = GetParam();
  Month(c.month, c.year, 2);
  const std::string font = std::string("<FONT SIZE=-1") + c.attribute + ">";
  EXPECT_EQ(Starting("<TH WIDTH=18>").at(c.day - 1), "<TH WIDTH=18>" + font + std::to_string(c.day) + "</FONT></TH>");
  date d{static_cast<short>(c.year), static_cast<unsigned char>(c.day), static_cast<unsigned char>(c.month)};
  // The letters run from Monday, so gioset has to count Monday as 0: 7 January 2024, a Sunday, is
  // 6 and gives D.
  EXPECT_EQ(Starting("<TH><FONT").at(c.day - 1), "<TH>" + font + "LMMGVSD"[gioset(d)] + "</FONT></TH>");
  const Lines cells = Starting("<TD><FONT");
  const int l = lunmes(d);
  // The two workers' cells come one row after the other: 6 January of the second is at 1 * 31 + 5
  // = 36. The rest mark is drawn as # and a blank as _, the letters as they are.
  for (int i = 0; i < 2; ++i) {
    const char cell = L[i].tur[c.day - 1];
    const char shown = cell == RIPOSO ? '#' : cell == ' ' ? '_' : cell;
    EXPECT_EQ(cells.at(i * l + c.day - 1), "<TD>" + font + shown + "</FONT></TD>");
  }
}

constexpr const char* RED = " COLOR=\"#BF0000\"";
constexpr const char* YELLOW = " COLOR=\"#FFFF00\"";

INSTANTIATE_TEST_SUITE_P(Days, DayColours,
                         ::testing::Values(DayColour{1, 2024, 1, RED},      // New Year, a Monday
                                           DayColour{1, 2024, 2, ""},       // a weekday
                                           DayColour{1, 2024, 6, RED},      // a Saturday that is a holiday
                                           DayColour{1, 2024, 7, RED},      // a Sunday
                                           DayColour{1, 2024, 13, YELLOW},  // a Saturday
                                           DayColour{4, 2026, 25, RED}, DayColour{4, 2026, 18, YELLOW},
                                           DayColour{12, 2023, 31, RED}));

struct Length {
  int month, year;
  int days;
};

class Lengths : public Html, public ::testing::WithParamInterface<Length> {};

TEST_P(Lengths, OneColumnADayAndASpacerAcrossThem) {
  Month(GetParam().month, GetParam().year, 3);
  const int days = GetParam().days;
  EXPECT_EQ(Starting("<TH WIDTH=18>").size(), static_cast<std::size_t>(days));
  EXPECT_EQ(Starting("<TH><FONT").size(), static_cast<std::size_t>(days));
  EXPECT_EQ(Starting("<TD><FONT").size(), static_cast<std::size_t>(3 * days));
  EXPECT_EQ(Starting("<TR><TD HEIGHT").at(0), "<TR><TD HEIGHT=10 COLSPAN=" + std::to_string(days + 1) + "> </TD></TR>");
}

INSTANTIATE_TEST_SUITE_P(Months, Lengths,
                         ::testing::Values(Length{2, 2023, 28}, Length{2, 2024, 29}, Length{4, 2024, 30},
                                           Length{1, 2024, 31}));

// Undeveloped, the page still comes, with the cells as they are.
TEST_F(Html, AnUndevelopedMonthIsExportedAllTheSame) {
  Month(5, 2024, 2);
  DelTab();
  std::ofstream("Mag2024.HTM") << "vecchio";
  Frame message, expected;
  script.Capture(&message).Key(INV);
  Run(EsportaHTM);
  const std::string page = Read("Mag2024.HTM");
  const Lines cells = Split(page, "\r\n");
  // May 2024 has 31 days: 5 red ones, 4 Saturdays and 22 others, for two workers whose cells
  // DelTab has left blank.
  EXPECT_EQ(std::count(cells.begin(), cells.end(), "<TD><FONT SIZE=-1>_</FONT></TD>"), 2 * 22);
  EXPECT_EQ(std::count(cells.begin(), cells.end(), "<TD><FONT SIZE=-1" + std::string(RED) + ">_</FONT></TD>"), 2 * 5);  // 1 May and four Sundays
  EXPECT_EQ(std::count(cells.begin(), cells.end(), "<TD><FONT SIZE=-1" + std::string(YELLOW) + ">_</FONT></TD>"), 2 * 4);
  EXPECT_EQ(page.find("vecchio"), std::string::npos);
  script.Capture(&expected).Key(INV);
  Run([] { Messaggio("Esporta", "File esportato:", "Mag2024.HTM"); });
  EXPECT_EQ(message, expected);
}

TEST_F(Html, NoWorkersNoRows) {
  Month(5, 2024, 0);
  // Legend rows start with a row tag, so this prefix meets the names and cells of workers without
  // them.
  EXPECT_TRUE(Starting("<TD").empty());
  EXPECT_EQ(Starting("<TR ALIGN=center>").size(), 2u);  // the two head rows
}

}  // namespace
}  // namespace rota_test
