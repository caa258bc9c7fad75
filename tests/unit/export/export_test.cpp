// The shared formats written from a small month and read back by readers
// that know nothing of ours: each reader script gets the file and a JSON
// account of the month (names, letters, descriptions, cells, day kinds) and
// ends with 0 when the file says the same.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/dos/testing.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"
#include "rota/export/seam/export.h"
#include "rota/export/seam/output.h"
#include "tests/support/folder.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;
using rota_export::Format;

std::string ExportName(Format f) { return rota_export::ExportName(f, MesCor, AnnCor); }

// The month shown exported the one way the window and orsel-cli go: made by
// the helper (beside this program), put on disk here.
bool Export(Format f, const std::string& path, std::string* why = nullptr, long long stamp = 1798675200,
            bool force = true) {
  rota_export::ExportJob job;
  job.format = f;
  job.month = MonthShown();
  job.out = path;
  job.force = force;
  job.stamp = stamp;
  const Status done = rota_export::Export(job);
  if (why) *why = done.why();
  return done.ok();
}

// Escapes just the quote, the backslash and bytes under 0x20. Bytes from 0x80 up pass through as
// they are, so text must already be UTF-8; Account() converts names and descriptions first.
std::string Json(const std::string& s) {
  std::string o = "\"";
  // Unsigned matters here: as a signed char, a UTF-8 byte such as 0xC3 would be negative and be
  // escaped as a control character.
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      o += '\\';
      o += static_cast<char>(c);
    } else if (c < 0x20) {
      char u[8];
      std::snprintf(u, sizeof u, "\\u%04x", c);
      o += u;
    } else {
      o += static_cast<char>(c);
    }
  }
  return o + "\"";
}

// A file that can't be opened reads as "", the same as an empty one.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ExportTest : public ::testing::Test {
 protected:
  // The calendars' zone is the team's, Europe/Rome, whatever the machine's.
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) saved_tz_ = tz;
    ::setenv("TZ", "UTC", 1);
    ResetState();
    December2026();
  }
  void TearDown() override {
    dos::testing::reset();
    if (saved_tz_)
      ::setenv("TZ", saved_tz_->c_str(), 1);
    else
      ::unsetenv("TZ");
  }
  std::optional<std::string> saved_tz_;

  // December 2026: the 8th (a Tuesday) and the 26th (a Saturday) are
  // holidays besides the Sundays. Six workers, among them a name with ';'
  // and '"', one with an accented letter (code page 437), one a spreadsheet
  // would take for a formula, and two of the same name. Shift A has its
  // hours as 8:00-12:00, B as 14.00-22.00, C is a night 22-6, D all day.
  static void December2026() {
    DelTab();
    MesCor = 12;
    AnnCor = 2026;
    const char* names[] = {"Anna Bianchi", "Rossi; \"Bepi\"", "Nicol\x95 Verdi", "=1+1", "Luca", "Luca"};
    NT = 6;
    for (int r = 0; r < NT; ++r) std::snprintf(L[r].nom, sizeof L[r].nom, "%s", names[r]);
    turA = 'A', turB = 'B', turC = 'C', turD = 'D', turL = 'L';
    const char* desc[] = {"Orario  8:00-12:00", "Pomeriggio 14.00-22.00", "Notte 22-6", "Reperibilit\x85", "Giorno Libero"};
    for (int s = 0; s < 5; ++s) std::snprintf(DESC[s], sizeof DESC[s], "%s", desc[s]);
    NAL = 2, NBL = 1, NCL = 1, NDL = 0;
    NAS = 1, NBS = 1, NCS = 0, NDS = 0;
    SommaTotali();
    const char cycle[6] = {'A', 'B', 'C', 'D', 'L', ' '};
    // The members run year, day, month: this is 1 December 2026.
    date d{2026, 1, 12};
    for (int day = 1; day <= 31; ++day, d = succ(d))
      for (int r = 0; r < NT; ++r) {
        // Each worker is one step ahead of the one before, so a day starts out with all six cells
        // in use. On day 1 the first worker has cycle[1], B, and the sixth has cycle[0], A.
        char c = cycle[(r + day) % 6];
        if (KindOfDay(d) == DayKind::Holiday) c = RIPOSO;
        // On Saturdays the first worker's cell is blanked and an L becomes A. On the 12th the
        // first worker's A turns blank; on the 5th the last worker, at (5 + 5) % 6 = 4, gets A for
        // L.
        if (KindOfDay(d) == DayKind::Saturday && (r == 0 || c == 'L')) c = r == 0 ? ' ' : 'A';
        L[r].tur[day - 1] = c;
      }
    SVI = 1;
  }

  // The month as the readers are told it.
  static std::string Account() {
    // Built from the live state at each call, so a test that changes NT or the rows first gets an
    // account that matches. Commas go before every item but the first, which keeps the JSON valid.
    std::string j = "{\"title\": " + Json("Dicembre 2026") + ", \"days\": 31, \"kinds\": [";
    date d{2026, 1, 12};
    for (int day = 1; day <= 31; ++day, d = succ(d)) {
      const DayKind k = KindOfDay(d);
      // One letter a day: the month opens W W W W S H W H, with the 6th a Sunday and the 8th a
      // holiday.
      j += std::string(day > 1 ? ", " : "") + (k == DayKind::Holiday ? "\"H\"" : k == DayKind::Saturday ? "\"S\"" : "\"W\"");
    }
    j += "], \"letters\": \"ABCDL\", \"descriptions\": [";
    for (int s = 0; s < 5; ++s) j += (s ? ", " : "") + Json(platform::cp437_to_utf8(DESC[s]));
    j += "], \"workers\": [";
    for (int r = 0; r < NT; ++r) {
      std::string cells;
      // A rest day is told as '.', so the scripts need not know the value of RIPOSO; a blank cell
      // stays a space.
      for (int day = 0; day < 31; ++day) cells += L[r].tur[day] == RIPOSO ? '.' : L[r].tur[day];
      j += std::string(r ? ", " : "") + "{\"name\": " + Json(platform::cp437_to_utf8(L[r].nom)) +
           ", \"cells\": " + Json(cells) + "}";
    }
    return j + "]}";
  }

  // Runs a reader script on path; its verdict, with what it printed. (-B:
  // no __pycache__ left beside the scripts in the checkout.)
  ::testing::AssertionResult ReadBack(const char* script, const std::string& path, const std::string& extra = "") {
    std::ofstream(dir_ / "account.json") << Account();
    const std::string cmd = "/usr/bin/python3 -B " ORSEL_READERS "/" + std::string(script) + " '" + path + "' '" +
                            (dir_ / "account.json").string() + "' " + extra + " 2>&1";
    std::string out;
    if (support::Shell(cmd, out) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << script << " says:\n" << out;
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Must stay declared before dir_, which is a reference taken from it: members are initialized in
  // the order of declaration.
  support::ScratchFolder folder_;
  const fs::path& dir_ = folder_.path();
};

// The month and year come from MesCor and AnnCor at the time of the call. The calendars' name has
// a hyphen instead of a dot because it names a folder.
TEST_F(ExportTest, NamesFollowTheMonth) {
  EXPECT_EQ(ExportName(Format::Pdf), "Dic2026.PDF");
  EXPECT_EQ(ExportName(Format::Xlsx), "Dic2026.XLSX");
  EXPECT_EQ(ExportName(Format::Csv), "Dic2026.CSV");
  EXPECT_EQ(ExportName(Format::Ics), "Dic2026-ICS");
  MesCor = 1;
  AnnCor = 2024;
  EXPECT_EQ(ExportName(Format::Pdf), "Gen2024.PDF");
}

TEST_F(ExportTest, PdfHoldsTheTextAndShadesTheColumnsOfTheCalendar) {
  std::string why;
  ASSERT_TRUE(Export(Format::Pdf, "Dic2026.PDF", &why)) << why;
  // rfind from position 0 can match only at the very start, so this checks that the file begins
  // with the signature.
  EXPECT_EQ(Read("Dic2026.PDF").rfind("%PDF-", 0), 0u);
  EXPECT_TRUE(ReadBack("read_pdf.py", Path("Dic2026.PDF")));
}

TEST_F(ExportTest, PdfOfAHundredWorkersRunsOnPagesWithTheHeadRepeated) {
  NT = 100;
  // The first six rows stay as they are; the others repeat their letters in turn, so r = 6 becomes
  // "Persona 7" with the cells of row 0.
  for (int r = 6; r < NT; ++r) {
    const std::string name = "Persona " + std::to_string(r + 1);
    std::snprintf(L[r].nom, sizeof L[r].nom, "%s", name.c_str());
    std::memcpy(L[r].tur, L[r % 6].tur, sizeof L[r].tur);
  }
  std::string why;
  ASSERT_TRUE(Export(Format::Pdf, "Dic2026.PDF", &why)) << why;
  EXPECT_TRUE(ReadBack("read_pdf.py", Path("Dic2026.PDF"), "--pages"));
}

TEST_F(ExportTest, SpreadsheetHoldsCellsFillsAndFormulas) {
  std::string why;
  ASSERT_TRUE(Export(Format::Xlsx, "Dic2026.XLSX", &why)) << why;
  EXPECT_TRUE(ReadBack("read_xlsx.py", Path("Dic2026.XLSX")));
}

// A cell holding a letter the month does not know is no day worked, as the
// check counts (its formula too).
TEST_F(ExportTest, TheSheetCountsDaysWorkedAsTheCheckDoes) {
  L[0].tur[2] = 'X';
  std::string why;
  ASSERT_TRUE(Export(Format::Xlsx, "Dic2026.XLSX", &why)) << why;
  EXPECT_TRUE(ReadBack("read_xlsx.py", Path("Dic2026.XLSX")));
}

TEST_F(ExportTest, CsvReadsBackWithSemicolonsQuotesAndTheMark) {
  ASSERT_TRUE(Export(Format::Csv, "Dic2026.CSV"));
  EXPECT_TRUE(ReadBack("read_csv.py", Path("Dic2026.CSV")));
}

TEST_F(ExportTest, CalendarsHoldEachWorkersShiftsAndKeepTheirIdentities) {
  std::string why;
  ASSERT_TRUE(Export(Format::Ics, "Dic2026-ICS", &why)) << why;
  fs::copy(dir_ / "Dic2026-ICS", dir_ / "first");
  ASSERT_TRUE(Export(Format::Ics, "Dic2026-ICS", &why)) << why;
  EXPECT_TRUE(ReadBack("read_ics.py", Path("Dic2026-ICS"), "'" + Path("first") + "'"));
  // Nothing of the work is left beside the folder.
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
}

// What a client shows after importing the calendars of each folder in turn.
std::vector<std::string> Imported(const std::vector<std::string>& folders) {
  std::string cmd = "/usr/bin/python3 " ORSEL_READERS "/import_ics.py";
  for (const std::string& f : folders) cmd += " '" + f + "'";
  std::string out;
  EXPECT_EQ(support::Shell(cmd + " 2>&1", out), 0) << out;
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(out.substr(at, end - at));
  return lines;
}

int Shifts() {
  int n = 0;
  for (int r = 0; r < NT; ++r)
    for (int d = 0; d < 31; ++d) n += std::strchr("ABCD", L[r].tur[d]) != nullptr;
  return n;
}

// A re-export updates what a client imported: a day no longer worked goes,
// a renamed worker's events are not doubled, and every event of the new
// export is newer, even within the same second.
// The times of the calendars are in a zone a phone abroad can place: the
// machine's when it names a place, else Europe/Rome; each calendar holds
// that zone's VTIMEZONE. Whole days have none.
TEST_F(ExportTest, CalendarTimesCarryTheZoneOfTheTeam) {
  const struct {
    const char* tz;
    const char* zone;
  } cases[] = {
      {"UTC", "Europe/Rome"},           {"Etc/GMT-3", "Europe/Rome"},     {"CET-1CEST", "Europe/Rome"},
      {"America/New_York", "America/New_York"}, {":Asia/Tokyo", "Asia/Tokyo"},
  };
  for (const auto& c : cases) {
    ::setenv("TZ", c.tz, 1);
    std::string why;
    ASSERT_TRUE(Export(Format::Ics, "Dic2026-ICS", &why)) << why;
    const std::string anna = Read(dir_ / "Dic2026-ICS" / "001-Anna_Bianchi.ics");
    const std::string zone = c.zone;
    EXPECT_NE(anna.find("BEGIN:VTIMEZONE\r\nTZID:" + zone + "\r\n"), std::string::npos) << c.tz << "\n" << anna;
    const std::string events = anna.substr(anna.find("END:VTIMEZONE"));
    EXPECT_NE(events.find("DTSTART;TZID=" + zone + ":202612"), std::string::npos) << c.tz;
    EXPECT_NE(events.find("DTEND;TZID=" + zone + ":202612"), std::string::npos) << c.tz;
    EXPECT_EQ(events.find("DTSTART:"), std::string::npos) << c.tz << ": a floating time";
    EXPECT_NE(events.find("DTSTART;VALUE=DATE:"), std::string::npos) << c.tz;
  }
}

TEST_F(ExportTest, ASecondExportUpdatesWhatAClientImported) {
  std::string why;
  ASSERT_TRUE(Export(Format::Ics, "Dic2026-ICS", &why)) << why;
  fs::copy(dir_ / "Dic2026-ICS", dir_ / "first");
  ASSERT_NE(std::strchr("ABCD", L[0].tur[1]), nullptr);
  L[0].tur[1] = 'L';  // Anna's 2 December becomes free
  std::snprintf(L[1].nom, sizeof L[1].nom, "Bepi Rossi");
  ASSERT_TRUE(Export(Format::Ics, "Dic2026-ICS", &why)) << why;  // the same stamp
  EXPECT_FALSE(fs::exists(dir_ / "Dic2026-ICS" / "002-Rossi_Bepi.ics"));
  const std::vector<std::string> shown = Imported({Path("first"), Path("Dic2026-ICS")});
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "stale 0");
  EXPECT_EQ(static_cast<int>(shown.size()) - 1, Shifts());
  for (const std::string& line : shown) {
    if (line.rfind("001-", 0) == 0) {
      EXPECT_EQ(line.find("|2026-12-02"), std::string::npos) << line;
    }
    EXPECT_EQ(line.find("Rossi_Bepi"), std::string::npos) << line;
  }
  // Imported alone, the new folder shows the same: the cancelled events
  // it carries take nothing away from a client that never had them.
  EXPECT_EQ(Imported({Path("Dic2026-ICS")}), shown);
  // Two workers that change places: each one's events live on in the
  // other file, none is cancelled, and a team grown smaller cancels the
  // rows it lost.
  fs::copy(dir_ / "Dic2026-ICS", dir_ / "second");
  std::swap(L[2], L[3]);
  NT = 5;
  ASSERT_TRUE(Export(Format::Ics, "Dic2026-ICS", &why)) << why;
  const std::vector<std::string> after = Imported({Path("first"), Path("second"), Path("Dic2026-ICS")});
  EXPECT_EQ(after.back(), "stale 0");
  EXPECT_EQ(static_cast<int>(after.size()) - 1, Shifts());
}

// Each absence of the folder's Assenze.txt is an all-day event a run of
// days, named with its kind.
TEST_F(ExportTest, CalendarsCarryTheAbsencesOfTheFolder) {
  std::ofstream("Assenze.txt") << "F;Ferie\r\nM;Malattia\r\nAnna Bianchi;03/12/2026;05/12/2026;F\r\n"
                                  "Luca;2026-12-30;;M\r\n";
  std::string why;
  ASSERT_TRUE(Export(Format::Ics, "Dic2026-ICS", &why)) << why;
  const std::string anna = Read(dir_ / "Dic2026-ICS" / "001-Anna_Bianchi.ics");
  EXPECT_NE(anna.find("SUMMARY:Ferie\r\n"), std::string::npos) << anna;
  EXPECT_NE(anna.find("DTSTART;VALUE=DATE:20261203\r\nDTEND;VALUE=DATE:20261206\r\n"), std::string::npos) << anna;
  for (const char* luca : {"005-Luca.ics", "006-Luca.ics"}) {  // a name two rows share is both
    const std::string text = Read(dir_ / "Dic2026-ICS" / luca);
    EXPECT_NE(text.find("SUMMARY:Malattia\r\n"), std::string::npos) << luca;
    EXPECT_NE(text.find("DTSTART;VALUE=DATE:20261230\r\nDTEND;VALUE=DATE:20261231\r\n"), std::string::npos);
  }
  // Taken out of the file, the absence comes cancelled in the next export.
  std::ofstream("Assenze.txt") << "F;Ferie\r\n";
  ASSERT_TRUE(Export(Format::Ics, "Dic2026-ICS", &why)) << why;
  const std::vector<std::string> shown = Imported({Path("Dic2026-ICS")});
  EXPECT_EQ(static_cast<int>(shown.size()) - 1, Shifts());
}

// Anna holds shift D on 3 December, a day of her Ferie: her calendar gives
// the day the absence alone, and the export says so on standard error.
TEST_F(ExportTest, ADayAwayIsNeverAlsoAShiftInTheCalendar) {
  ASSERT_EQ(L[0].tur[2], 'D');
  std::ofstream("Assenze.txt") << "F;Ferie\r\nAnna Bianchi;03/12/2026;;F\r\n";
  std::fflush(stderr);
  const int saved = ::dup(2);
  const int err = ::open(Path("stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::dup2(err, 2);
  std::string why;
  const bool made = Export(Format::Ics, "Dic2026-ICS", &why);
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(err);
  ::close(saved);
  ASSERT_TRUE(made) << why;
  const std::string anna = Read(dir_ / "Dic2026-ICS" / "001-Anna_Bianchi.ics");
  EXPECT_NE(anna.find("DTSTART;VALUE=DATE:20261203\r\nDTEND;VALUE=DATE:20261204\r\nSUMMARY:Ferie\r\n"), std::string::npos)
      << anna;
  const std::string day = "DTSTART;VALUE=DATE:20261203";
  EXPECT_EQ(anna.find(day, anna.find(day) + 1), std::string::npos) << "two events on the day: " << anna;
  EXPECT_NE(Read(Path("stderr.txt")).find("Anna Bianchi is away on 03/12/2026 (Ferie) but holds shift D"), std::string::npos)
      << Read(Path("stderr.txt"));
}

// A folder that is a link, or one that holds anything but our calendars,
// is refused by name and left as it is.
TEST_F(ExportTest, CalendarFolderThatIsNotOursIsLeftAsItIs) {
  fs::create_directories(dir_ / "elsewhere" / "calendari");
  std::ofstream(dir_ / "elsewhere" / "calendari" / "nota.txt") << "mine";
  fs::create_directory_symlink(dir_ / "elsewhere" / "calendari", dir_ / "Dic2026-ICS");
  std::string why;
  EXPECT_FALSE(Export(Format::Ics, "Dic2026-ICS", &why));
  EXPECT_NE(why.find("Dic2026-ICS is a link"), std::string::npos) << why;
  fs::remove(dir_ / "Dic2026-ICS");
  ASSERT_TRUE(Export(Format::Ics, "Dic2026-ICS", &why)) << why;
  const struct {
    const char* name;
    const char* bytes;
  } strangers[] = {{"nota.txt", "mine"}, {"999-Altro.ics", "BEGIN:VCALENDAR\r\nPRODID:-//Altri//IT\r\n"}};
  for (const auto& s : strangers) {
    std::ofstream(dir_ / "Dic2026-ICS" / s.name) << s.bytes;
    EXPECT_FALSE(Export(Format::Ics, "Dic2026-ICS", &why)) << s.name;
    EXPECT_NE(why.find(s.name), std::string::npos) << why;
    EXPECT_EQ(Read(dir_ / "Dic2026-ICS" / s.name), s.bytes);
    EXPECT_TRUE(fs::exists(dir_ / "Dic2026-ICS" / "001-Anna_Bianchi.ics"));
    fs::remove(dir_ / "Dic2026-ICS" / s.name);
  }
  fs::create_directory(dir_ / "Dic2026-ICS" / "sub");
  EXPECT_FALSE(Export(Format::Ics, "Dic2026-ICS", &why));
  EXPECT_TRUE(fs::is_directory(dir_ / "Dic2026-ICS" / "sub"));
}

// A two-step swap killed between its steps leaves the old folder hidden
// and the name free; one killed while writing leaves its new folder. The
// next export puts the old one back or sweeps, and nothing else.
TEST_F(ExportTest, LeftoversOfAKilledCalendarExportArePutBackOrSwept) {
  ASSERT_TRUE(Export(Format::Ics, "Dic2026-ICS"));
  fs::rename(dir_ / "Dic2026-ICS", dir_ / ".Dic2026-ICS.old.Ab12Cd");
  fs::create_directory(dir_ / ".Dic2026-ICS.new.Ef34Gh");
  fs::copy(dir_ / ".Dic2026-ICS.old.Ab12Cd" / "001-Anna_Bianchi.ics", dir_ / ".Dic2026-ICS.new.Ef34Gh");
  fs::create_directory(dir_ / ".Gen2027-ICS.new.Ij56Kl");  // not ours inside: kept
  std::ofstream(dir_ / ".Gen2027-ICS.new.Ij56Kl" / "nota.txt") << "mine";
  rota_export::SweepCalendarLeftovers("");
  EXPECT_TRUE(fs::exists(dir_ / "Dic2026-ICS" / "006-Luca.ics"));
  EXPECT_FALSE(fs::exists(dir_ / ".Dic2026-ICS.old.Ab12Cd"));
  EXPECT_FALSE(fs::exists(dir_ / ".Dic2026-ICS.new.Ef34Gh"));
  EXPECT_TRUE(fs::exists(dir_ / ".Gen2027-ICS.new.Ij56Kl" / "nota.txt"));
  // With the name taken again, an old leftover goes.
  fs::copy(dir_ / "Dic2026-ICS", dir_ / ".Dic2026-ICS.old.Mn78Op");
  ASSERT_TRUE(Export(Format::Ics, "Dic2026-ICS"));
  EXPECT_FALSE(fs::exists(dir_ / ".Dic2026-ICS.old.Mn78Op"));
}

// The calendars are written straight into their new folder, so a limit on
// the size of a file stands in for a full disk.
TEST_F(ExportTest, CalendarFolderThatFailsHalfWayLeavesTheOldOneWhole) {
  ASSERT_TRUE(Export(Format::Ics, "Dic2026-ICS"));
  const std::string before = Read(dir_ / "Dic2026-ICS" / "002-Rossi_Bepi.ics");
  NT = 5;  // what a new export would change
  struct rlimit old;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string why;
  const bool written = Export(Format::Ics, "Dic2026-ICS", &why);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, handler);
  EXPECT_FALSE(written);
  EXPECT_NE(why.find("Dic2026-ICS/"), std::string::npos) << why;
  EXPECT_EQ(why.find(".Dic2026-ICS"), std::string::npos) << why;  // the real name, not the temporary's
  EXPECT_TRUE(fs::exists(dir_ / "Dic2026-ICS" / "006-Luca.ics"));
  EXPECT_EQ(Read(dir_ / "Dic2026-ICS" / "002-Rossi_Bepi.ics"), before);
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
}

TEST_F(ExportTest, CalendarFolderNameTakenByAFileIsRefused) {
  // Export must refuse rather than replace the file, whose content is checked afterwards.
  std::ofstream("Dic2026-ICS") << "a file";
  EXPECT_FALSE(Export(Format::Ics, "Dic2026-ICS"));
  EXPECT_EQ(Read("Dic2026-ICS"), "a file");
}

TEST_F(ExportTest, CalendarFolderKeepsTheCaseItHasOnDisk) {
  fs::create_directory(dir_ / "DIC2026-ICS");
  EXPECT_TRUE(rota_export::OutputExists(Format::Ics, "Dic2026-ICS"));
  ASSERT_TRUE(Export(Format::Ics, "Dic2026-ICS"));
  EXPECT_TRUE(fs::exists(dir_ / "DIC2026-ICS" / "001-Anna_Bianchi.ics"));
  EXPECT_FALSE(fs::exists(dir_ / "Dic2026-ICS"));
}

TEST_F(ExportTest, FileThatFailsToWriteLeavesTheOldOneAndSaysWhy) {
  for (Format f : {Format::Pdf, Format::Xlsx, Format::Csv}) {
    std::ofstream(ExportName(f)) << "old";
    // Set after the old file is written and lifted at the end of each round, so every format meets
    // a failure of its own. The message must name the file, and the old content must remain.
    dos::testing::fail(dos::testing::Op::write, ENOSPC, 100);
    std::string why;
    EXPECT_FALSE(Export(f, ExportName(f), &why)) << ExportName(f);
    EXPECT_NE(why.find(ExportName(f)), std::string::npos) << why;
    EXPECT_EQ(Read(ExportName(f)), "old");
    dos::testing::reset();
  }
}

}  // namespace
