// A month with absences in each shared format, read back by readers that
// know nothing of ours (read_absences.py): the kinds' light colours in the
// chart's cells and legend, the sheet's fills and counts, the CSV's letters;
// and a long shift description kept inside its cell of the chart.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "rota/core/absences.h"
#include "rota/core/check.h"
#include "rota/core/team_rules.h"
#include "rota/export/colours.h"
#include "rota/export/formats.h"
#include "tests/support/folder.h"
#include "tests/support/month.h"
#include "tests/support/process.h"

namespace rota_export {
namespace {

constexpr char WIDE[] = "WWWWWWWWWWWWWWWWWWWWW";  // 21 characters, the longest description

std::string Hex(uint32_t rgb) {
  char s[8];
  std::snprintf(s, sizeof s, "%06X", rgb);
  return s;
}

class AbsenceExport : public ::testing::Test {
 protected:
  AbsenceExport() {
    // 1 May is a holiday, 4 May a Saturday, 5 May a Sunday.
    m_ = support::MakeMonth({.month = 5,
                             .year = 2024,
                             .cells = {"\xB0" "AFF\xB0" "FMAB", "\xB0" "FBA\xB0" "ABFM", "\xB0" "BAB\xB0" "BBAA"},
                             .names = {"Anna", "Bruno", "Carla"},
                             .staffing = DefaultStaffing()});
    std::snprintf(m_.shifts.desc[0], sizeof m_.shifts.desc[0], "%s", WIDE);
    // The kinds of a file made for these shifts: F M P R.
    book_ = AbsenceBook::Created(m_.shifts);
  }

  // The reader's verdict on what the export of f wrote.
  ::testing::AssertionResult ReadBack(const char* f, const std::string& bytes) {
    const std::string file = (folder_ / (std::string("month.") + f)).string();
    std::ofstream(file, std::ios::binary) << bytes;
    const std::string F = Hex(AbsenceFill(0)), M = Hex(AbsenceFill(1));
    std::ofstream(folder_ / "want.json")
        << "{\"cells\": [[\"Anna\", 3, \"F\", \"" << F << "\"], [\"Anna\", 7, \"M\", \"" << M << "\"], [\"Bruno\", 2, \"F\", \""
        << F << "\"], [\"Bruno\", 9, \"M\", \"" << M << "\"]],"
        << " \"legend\": [\"Ferie\", \"Malattia\"], \"not_in_legend\": [\"Permesso\", \"Riposo richiesto\"],"
        << " \"counts\": {\"Anna\": {\"F\": 3, \"M\": 1, \"Tot\": 3}, \"Bruno\": {\"F\": 2, \"M\": 1, \"Tot\": 4},"
        << " \"Carla\": {\"Tot\": 7}}, \"away\": {\"2\": 1, \"3\": 1, \"6\": 1, \"8\": 1, \"10\": 0},"
        << " \"wide\": \"" << WIDE << "\"}";
    const std::string cmd = "/usr/bin/python3 " ORSEL_READERS "/read_absences.py " + std::string(f) + " '" + file +
                            "' '" + (folder_ / "want.json").string() + "' 2>&1";
    std::string out;
    if (support::Shell(cmd, out) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << out;
  }

  Month m_;
  AbsenceBook book_;
  support::ScratchFolder folder_;
};

TEST_F(AbsenceExport, TheChartFillsEachKindInItsColourNamesTheMonthsKindsAndKeepsALongDescriptionInItsCell) {
  const Result<std::string> bytes = PdfOfMonth(ViewOfMonth(m_), CheckMonth(m_), book_);
  ASSERT_TRUE(bytes) << bytes.why();
  EXPECT_TRUE(ReadBack("pdf", *bytes));
}

TEST_F(AbsenceExport, TheSheetFillsAndCountsThem) {
  const Result<std::string> bytes = XlsxOfMonth(ViewOfMonth(m_), CheckMonth(m_), book_);
  ASSERT_TRUE(bytes) << bytes.why();
  EXPECT_TRUE(ReadBack("xlsx", *bytes));
}

TEST_F(AbsenceExport, TheCsvKeepsTheLetters) { EXPECT_TRUE(ReadBack("csv", CsvOfMonth(ViewOfMonth(m_), book_))); }

TEST(MonthViewOfAbsences, AKindWhoseLetterIsAShiftsStaysThatShift) {
  Month m = support::MakeMonth({.month = 5, .year = 2024, .cells = {" FMX"}, .developed = false});
  m.shifts.letter[1] = 'F';  // shift B lettered F, as the kind Ferie
  const MonthView v = WithAbsences(ViewOfMonth(m), AbsenceBook::Created(DefaultShifts()));
  EXPECT_EQ(v.worker[0].cell[1].kind, Cell::Shift);
  EXPECT_EQ(v.worker[0].cell[2].kind, Cell::Absence);
  EXPECT_EQ(v.absence[v.worker[0].cell[2].absence].desc, "Malattia");
  EXPECT_EQ(v.worker[0].cell[3].kind, Cell::Other);
  ASSERT_EQ(v.absence.size(), 3u);  // M P R: F is a shift's letter here
  EXPECT_TRUE(v.absence[0].used);
  EXPECT_FALSE(v.absence[1].used);
}

// The extra holidays of Regole.txt are holidays on the exports: the chart's
// and the sheet's colours follow the view's kinds.
TEST(MonthViewOfRules, AnExtraHolidayIsAHoliday) {
  const Month m = support::MakeMonth({.month = 6, .year = 2027, .cells = {"AAAA"}, .developed = true});
  const MonthView v = ViewOfMonth(m, TeamRules::FromText("festa;02/06;Festa della Repubblica\r\n").HolidaysOf(6, 2027));
  EXPECT_EQ(v.kind[1], DayKind::Holiday);
  EXPECT_EQ(v.kind[2], DayKind::Weekday);
  EXPECT_EQ(ViewOfMonth(m).kind[1], DayKind::Weekday);
}

}  // namespace
}  // namespace rota_export
