// The shared formats exported by orsel-cli with the folder's Assenze.txt:
// the kinds the month holds reach the chart's legend and the sheet's counts,
// and a file whose absences cannot be applied leaves them out.
#include "tests/journeys/app/journey.h"

namespace apptest {
namespace {

class AbsenceExports : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    Write("Orsel.Cfg", Config(3));
    MonthRows m;
    m.fig[0] = 3;
    const std::string rest = "\xB0";  // 1 and 5 May: a holiday and a Sunday
    m.cells = {rest + "AFF" + rest + "FMB", rest + "BAC" + rest + "ABA", rest + "CBA" + rest + "BAC"};
    Write("Mag2024.ORS", m.Text());
  }

  // What a reader prints of the file.
  std::string Reader(const std::string& command) {
    std::string out;
    Shell(command, out);
    return out;
  }

  std::string SheetHeads() {
    return Reader("/usr/bin/python3 -c \"import openpyxl; ws = openpyxl.load_workbook('" + Path("Mag2024.XLSX") +
                  "').worksheets[0]; print(' '.join(str(ws.cell(1, c).value) for c in range(33, ws.max_column + 1)))\"");
  }
};

TEST_F(AbsenceExports, TheCommandLinesChartAndSheetShowTheMonthsKinds) {
  Write("Assenze.txt", "F;Ferie\r\nM;Malattia\r\nP;Permesso\r\n");
  for (const char* f : {"pdf", "xlsx"}) {
    const support::Ran r = support::Run({ORSEL_CLI, "-C", Path(""), "export", "Mag2024.ORS", "--format", f});
    EXPECT_EQ(r.code, 0) << r.err;
  }
  const std::string text = Reader("pdftotext " + Path("Mag2024.PDF") + " -");
  EXPECT_NE(text.find("Ferie"), std::string::npos) << text;
  EXPECT_NE(text.find("Malattia"), std::string::npos);
  EXPECT_EQ(text.find("Permesso"), std::string::npos);  // no cell holds it
  EXPECT_EQ(SheetHeads(), "A B C L F M Tot\n");
}

TEST_F(AbsenceExports, AFileWhoseAbsencesCannotBeAppliedLeavesThemOut) {
  Write("Assenze.txt", "F;Ferie\r\nM;Malattia\r\nA;Assente\r\n");  // A is a shift's letter
  const support::Ran r = support::Run({ORSEL_CLI, "-C", Path(""), "export", "Mag2024.ORS", "--format", "xlsx"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(SheetHeads(), "A B C L Tot\n");
}

}  // namespace
}  // namespace apptest
