// The rota's own files: the configuration, the month file, and the previous
// month's file as the continuation reads it. Whatever a file holds, what is
// read must fit the data model, a file refused must change nothing, what is
// read must save and read back the same, show, print, export, and the
// month must develop.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <cctype>
#include <numeric>
#include <string>

#include "platform/dos.h"
#include "rota/app/month_table.h"
#include "rota/app/screen.h"
#include "rota/core/check.h"
#include "rota/core/check_text.h"
#include "rota/core/config_file.h"
#include "rota/core/continuation.h"
#include "rota/core/generation.h"
#include "rota/core/month_file.h"
#include "rota/core/report_html.h"
#include "rota/core/report_text.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"
#include "rota/core/text_reader.h"
#include "rota/export/formats.h"
#include "tests/fuzz/support.h"
#include "tests/fuzz/targets.h"

namespace fuzz {
namespace {

// The development costs most of a run: one mode each, picked by the input.
void Develop(const uint8_t* data, std::size_t size) {
  Sviluppa(size > 0 && data[size / 2] & 1);
  CheckDeveloped();
}

// The printed report and the HTML page of what was read; the page stays
// pure ASCII whatever the names, letters and descriptions hold.
void Reports() {
  const Month m = MonthShown();
  FUZZ_CHECK(WriteText("REPORT.TXT", ReportText(m)) && WriteText("REPORT.HTM", HtmlText(m)));
  for (unsigned char c : ReadFile("REPORT.HTM")) FUZZ_CHECK(c < 0x80);
}

// The shared formats of what was read, in memory: whatever the names,
// letters and descriptions hold, each is made, the calendars' names are
// safe, and the texts stand where they should. The chart and the workbook
// cost most; they are made for one input in sixteen.
void Formats(const uint8_t* data, std::size_t size) {
  const Month m = MonthShown();
  const rota_export::MonthView v = rota_export::ViewOfMonth(m);
  const AbsenceBook none;
  const std::string csv = rota_export::CsvOfMonth(v, none);
  FUZZ_CHECK(csv.rfind("\xEF\xBB\xBFNome;1;", 0) == 0);
  const auto calendars = rota_export::CalendarsOfMonth(v, none, 1798675200, {});
  FUZZ_CHECK(calendars.size() == static_cast<std::size_t>(NT));
  for (const auto& c : calendars) {
    FUZZ_CHECK(c.name.size() > 8 && c.name.compare(c.name.size() - 4, 4, ".ics") == 0);
    for (char ch : c.name) FUZZ_CHECK(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-' || ch == '.');
    FUZZ_CHECK(c.bytes.rfind("BEGIN:VCALENDAR\r\n", 0) == 0);
  }
  if (size == 0 || data[size / 3] % 16 != 0) return;
  const RotaCheck k = CheckMonth(m);
  const Result<std::string> xlsx = rota_export::XlsxOfMonth(v, k, none);
  FUZZ_CHECK(xlsx && xlsx->rfind("PK", 0) == 0);
  const Result<std::string> pdf = rota_export::PdfOfMonth(v, k, none);
  FUZZ_CHECK(pdf && pdf->rfind("%PDF-", 0) == 0);
}

bool Permutation(const int* v, int n) {
  std::vector<int> s(v, v + n);
  std::sort(s.begin(), s.end());
  std::vector<int> want(static_cast<std::size_t>(n));
  std::iota(want.begin(), want.end(), 0);
  return s == want;
}

}  // namespace

void Config(const uint8_t* data, std::size_t size) {
  ClearFolder();
  WriteFile("Orsel.Cfg", data, size);
  SetKnownState();
  LoadOptions();
  CheckStateSound();
  for (int f : {NAL, NBL, NCL, NDL, NAS, NBS, NCS, NDS}) FUZZ_CHECK(f >= 0 && f <= MAXFIG);
  FUZZ_CHECK(SVI == 0 && SAL == 0);
  for (int r = 0; r < MAXLAV; ++r) FUZZ_CHECK(std::count(L[r].tur, L[r].tur + MAXGIO, ' ') == MAXGIO);

  const RotaState read = Snapshot();
  FUZZ_CHECK(SaveOptions() == 1);
  SetKnownState();
  LoadOptions();
  FUZZ_CHECK(Snapshot() == read);

  MesCor = 3;
  AnnCor = 2024;
  Develop(data, size);
  Reports();
}

void MonthFile(const uint8_t* data, std::size_t size) {
  ClearFolder();
  WriteFile("Gen2024.ORS", data, size);
  SetKnownState();
  const RotaState before = Snapshot();
  const int sv = SVI, sa = SAL;
  const int r = LeggiFile("gen2024.ors");
  if (r == 0) {
    FUZZ_CHECK(Snapshot() == before);
    const Result<Month> m = ReadMonthFile("gen2024.ors");
    FUZZ_CHECK(!m && m.why().starts_with("damaged at line "));
    return;
  }
  FUZZ_CHECK(r == 1);
  CheckStateSound();
  FUZZ_CHECK(MesCor >= 1 && MesCor <= 12);
  FUZZ_CHECK(SVI == sv && SAL == sa);

  const RotaState read = Snapshot();
  FUZZ_CHECK(ScriviFile("Copia.ORS") == 1);
  FUZZ_CHECK(LeggiFile("Copia.ORS") == 1);
  FUZZ_CHECK(Snapshot() == read);

  // Shown as the main screen shows a month it has loaded.
  StartScreen();
  ini = 0;
  pe = 0;
  DisFin();
  DisTab();

  Reports();
  SVI = 1;
  Formats(data, size);
  const Month m = MonthShown();
  for (const std::string& line : CheckLines(m, CheckMonth(m))) FUZZ_CHECK(line.size() <= std::size_t(CHECK_WIDTH));
  Develop(data, size);
}

void Continuation(const uint8_t* data, std::size_t size) {
  // As the file of the month before, then as that of the month before that.
  for (const char* as : {"Gen2024.ORS", "Dic2023.ORS"}) {
    ClearFolder();
    WriteFile(as, data, size);
    for (int nt : {1, 10, 100}) {
      SetKnownState();
      NT = nt;
      MesCor = 2;
      AnnCor = 2024;
      turL = 'L';
      DelTab();
      const RotaState before = Snapshot();
      const PreviousMonth previous = ReadPreviousMonth(MesCor, AnnCor);
      FUZZ_CHECK(Snapshot() == before);
      if (!previous.month) continue;
      WorkTables w;
      std::memset(w.tt, ' ', sizeof w.tt);
      for (int i = 0; i < MAXLAV; ++i) w.tl[i] = w.ts[i] = i;
      Continue(*previous.month, MonthShown(), nullptr, w);
      FUZZ_CHECK(Permutation(w.tl, NT));
      FUZZ_CHECK(Permutation(w.ts, NT));
      // Only the previous month's columns take cells.
      for (int row = 0; row < MAXLAV; ++row)
        for (int c = 31; c < TTCOL - 1; ++c) FUZZ_CHECK(w.tt[row][c] == ' ');
    }
    SetKnownState();
    NT = 10;
    MesCor = 2;
    AnnCor = 2024;
    Develop(data, size);
  }
}

}  // namespace fuzz
