/*
 * Checks the printed report by position. Most tests take ReportText(MonthShown()) in memory, where
 * Pages cuts it at the form feeds and then at the line feeds; the others go through Print or
 * EsportaTXT and look at what comes out, with CR LF line ends in the files. A page has 14 lines of
 * heading, then two lines a worker: the row at index 14 + 2 * r and the rule below it. In the
 * heading, index 1 is the title, 9 and 10 the day numbers and 12 the weekday letters; day d stands
 * in column 18 + 2 * (d - 1).
 */
#include "rota/core/report_text.h"

#include <cstring>
#include <filesystem>

#include "KEYMOUSE/Key.h"
#include "RUNLIB/dialogs.h"
#include "platform/cp437.h"
#include "report_fixture.h"
#include "rota/app/report.h"

namespace rota_test {
namespace {

constexpr char FF = '\x0C';

// The character of day d in a day or worker row.
char Day(const std::string& row, int d) { return row[18 + 2 * (d - 1)]; }

class Report : public ReportTest {
 protected:
  static std::string Text() { return ReportText(MonthShown()); }
  // The report in memory, cut at its form feeds, each page as its lines.
  static std::vector<Lines> Pages() {
    std::vector<Lines> pages;
    // A form feed closes a page, so the last cut leaves an empty piece that is no page and is
    // skipped.
    for (const std::string& p : Split(Text(), std::string(1, FF))) {
      if (p.empty()) continue;
      pages.push_back(Split(p));
      pages.back().pop_back();  // after the last line end
    }
    return pages;
  }
};

// The golden page: September 2024 starts on a Sunday, has 30 days and its
// name is the longest; 25 workers fill the page.
TEST_F(Report, AFullPageOnDiskIsTheGoldenOne) {
  Month(9, 2024, 25);
  std::snprintf(L[0].nom, sizeof L[0].nom, "%s", "Rossi Mario");
  std::snprintf(L[1].nom, sizeof L[1].nom, "%s", "Sedici Caratteri");
  Print("SET2024.TXT");
  const std::string disk = Read("SET2024.TXT");
  EXPECT_TRUE(SameAsFixture(disk, "page.txt"));

  ASSERT_FALSE(disk.empty());
  EXPECT_EQ(disk.back(), FF);
  // The closing form feed is taken off first, or it would be the last piece. The 64 lines are 14 +
  // 2 * 25, and a line feed left inside a piece would mean a line end without its CR.
  const Lines lines = Split(disk.substr(0, disk.size() - 1), "\r\n");
  ASSERT_EQ(lines.size(), 65u);  // 64 and what follows the last line end
  EXPECT_EQ(lines.back(), "");
  for (std::size_t i = 0; i < 64; ++i) {
    EXPECT_EQ(lines[i].size(), 80u) << "line " << i + 1;
    EXPECT_EQ(lines[i].find('\n'), std::string::npos) << "line " << i + 1;
  }
}

struct Heading {
  int month, year;
  const char* title;     // line 2 without its two frame characters
  const char* weekdays;  // the letters of the first three days
};

class Headings : public Report, public ::testing::WithParamInterface<Heading> {};

TEST_P(Headings, TitleAndWeekdays) {
  Month(GetParam().month, GetParam().year, 3);
  const Lines page = Pages().at(0);
  EXPECT_EQ(page[1], std::string("\xBA") + GetParam().title + "\xBA");
  const std::string row = page[12];
  EXPECT_EQ((std::string{Day(row, 1), Day(row, 2), Day(row, 3)}), GetParam().weekdays);
}

INSTANTIATE_TEST_SUITE_P(
    Months, Headings,
    ::testing::Values(
        Heading{9, 2024, "      CALVENDORI      -     Mese di  Settembre 2024     -    Pagina 1 / 1     ", "DLM"},
        Heading{1, 2024, "      CALVENDORI      -     Mese di    Gennaio 2024     -    Pagina 1 / 1     ", "LMM"},
        Heading{6, 2024, "      CALVENDORI      -     Mese di     Giugno 2024     -    Pagina 1 / 1     ", "SDL"},
        Heading{5, 1998, "      CALVENDORI      -     Mese di     Maggio 1998     -    Pagina 1 / 1     ", "VSD"}));

// February of a common year: days 29 to 31 stay blank in the day rows and
// in every worker row.
TEST_F(Report, ACommonFebruaryLeavesThreeBlankColumns) {
  Month(2, 2023, 4);
  const Lines page = Pages().at(0);
  const Lines rows = {page[9], page[10], page[12], page[14], page[16], page[18], page[20]};
  for (const std::string& row : rows) {
    EXPECT_EQ(row.size(), 80u);
    // Day 29 is in column 18 + 2 * 28 = 74: three blanks, two inner rules and the frame fill the
    // row to column 79.
    EXPECT_EQ(row.substr(74), " \xB3 \xB3 \xBA") << row;
  }
  EXPECT_EQ(Day(page[9], 28), '2');
  EXPECT_EQ(Day(page[10], 28), '8');
  EXPECT_EQ(Day(page[12], 28), 'M');
  for (int i = 0; i < 4; ++i) {
    // The name takes columns 1 to 16 between two frame characters. Cells are compared with L as
    // stored: this report prints the rest mark and the blank unchanged.
    EXPECT_EQ(page[14 + 2 * i].substr(0, 18), "\xBA" + std::string(L[i].nom) + std::string(16 - std::strlen(L[i].nom), ' ') + "\xBA");
    for (int d = 1; d <= 28; ++d) EXPECT_EQ(Day(page[14 + 2 * i], d), L[i].tur[d - 1]);
  }
}

struct Paging {
  int workers;
  int pages;
  int last_rows;  // worker rows of the last page
};

class Pagings : public Report, public ::testing::WithParamInterface<Paging> {};

TEST_P(Pagings, TwentyFiveWorkersAPage) {
  Month(1, 2024, GetParam().workers);
  const std::vector<Lines> pages = Pages();
  ASSERT_EQ(static_cast<int>(pages.size()), GetParam().pages);
  int worker = 0;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const Lines& page = pages[p];
    const int rows = p + 1 < pages.size() ? 25 : GetParam().last_rows;
    // A page with fewer workers is not filled up: one worker makes 16 lines.
    ASSERT_EQ(page.size(), static_cast<std::size_t>(14 + 2 * rows)) << "page " << p + 1;
    char title[8];
    std::snprintf(title, sizeof title, "%d / %d", static_cast<int>(p + 1), GetParam().pages);
    // The page number starts at column 69; five characters are enough while both numbers have one
    // digit.
    EXPECT_EQ(page[1].substr(69, 5), title);
    for (int r = 0; r < rows; ++r, ++worker) {
      EXPECT_EQ(page[14 + 2 * r].substr(1, std::strlen(L[worker].nom)), L[worker].nom);
      const std::string after = page[15 + 2 * r];
      EXPECT_EQ(after[0], r + 1 < rows ? '\xC7' : '\xC8') << "page " << p + 1 << " row " << r;  // separator or bottom
    }
  }
  EXPECT_EQ(worker, GetParam().workers);
}

// 25 and 50 workers must not open an empty page after a full one, while 26 and 51 open a page for
// a single worker.
INSTANTIATE_TEST_SUITE_P(Workers, Pagings,
                         ::testing::Values(Paging{1, 1, 1}, Paging{25, 1, 25}, Paging{26, 2, 1}, Paging{50, 2, 25},
                                           Paging{51, 3, 1}, Paging{100, 4, 25}));

TEST_F(Report, ALongDescriptionLengthensItsLine) {
  Month(1, 2024, 2);
  std::snprintf(DESC[0], sizeof DESC[0], "%s", "Ventuno caratteri qui");  // 21
  std::snprintf(DESC[4], sizeof DESC[4], "%s", "Venti caratteri e un");  // 20
  const Lines page = Pages().at(0);
  // Twenty characters fit the field, so 21 push the frame one column out and the text is not cut.
  EXPECT_EQ(page[4].size(), 81u);
  EXPECT_EQ(page[4].substr(0, 31), "\xBA    A : Ventuno caratteri qui ");
  EXPECT_EQ(page[5].size(), 80u);
  EXPECT_EQ(page[5].substr(36), " L : Venti caratteri e un" + std::string(18, ' ') + "\xBA");
}

struct Undeveloped {
  int workers;
  int developed;
};

class UndevelopedMonths : public Report, public ::testing::WithParamInterface<Undeveloped> {};

TEST_P(UndevelopedMonths, NothingIsPrintedOrExported) {
  Month(1, 2024, 3);
  // Month has marked the month as developed, so the values of the case have to be set after it.
  NT = GetParam().workers;
  SVI = GetParam().developed;
  Run([] {
    Print("STAMPA.TXT");
    EsportaTXT();  // no stage: a message would be waiting for input
  });
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

INSTANTIATE_TEST_SUITE_P(Cases, UndevelopedMonths, ::testing::Values(Undeveloped{3, 0}, Undeveloped{0, 1}));

TEST_F(Report, TheTextExportIsThePrintedReport) {
  Month(3, 1998, 30);
  Frame message, expected;
  script.Capture(&message).Key(INV);
  Run(EsportaTXT);
  Print("STAMPA.TXT");
  const std::string exported = Read("Mar1998.TXT");
  EXPECT_EQ(exported, Read("STAMPA.TXT"));
  EXPECT_EQ(Split(exported, std::string(1, FF)).size(), 3u);  // two pages
  script.Capture(&expected).Key(INV);
  Run([] { Messaggio("Esporta", "File esportato:", "Mar1998.TXT"); });
  EXPECT_EQ(message, expected);
}

// The printer gets the report through the spooler, in UTF-8.
TEST_F(Report, PrintingHandsTheReportToTheSpooler) {
  std::filesystem::create_directory(dir / "bin");
  const std::string got = (dir / "spooled").string();
  {
    // The end of this block closes the stream before the script is run: it has to be complete on
    // disk, and Linux does not execute a file that is still open for writing.
    std::ofstream lp(dir / "bin" / "lp");
    lp << "#!/bin/sh\ncat > '" << got << "'\n";
  }
  std::filesystem::permissions(dir / "bin" / "lp", std::filesystem::perms::owner_all);
  const char* old = std::getenv("PATH");
  const std::string keep = old ? old : "";
  setenv("PATH", ((dir / "bin").string() + ":" + keep).c_str(), 1);
  // The same month and names as the golden page, whose file is then the expected text once turned
  // into UTF-8.
  Month(9, 2024, 25);
  std::snprintf(L[0].nom, sizeof L[0].nom, "%s", "Rossi Mario");
  std::snprintf(L[1].nom, sizeof L[1].nom, "%s", "Sedici Caratteri");
  Run([] { Print("PRN"); });
  setenv("PATH", keep.c_str(), 1);
  const std::string spooled = Read(got);
  EXPECT_EQ(spooled.substr(0, 6), "\xE2\x95\x94\xE2\x95\x90");  // ╔═
  EXPECT_EQ(spooled, platform::cp437_to_utf8(Read(ORSEL_FIXTURES "/report/page.txt")));
}

}  // namespace
}  // namespace rota_test
