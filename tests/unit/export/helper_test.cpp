// The export helper trusted no further than a file from outside: stand-in
// helpers (shell scripts) that hang, answer too much, name files outside
// the output, or leave out what the format must have. Nothing of their
// answer is written, what was there stays, and the failure says why.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "rota/core/month.h"
#include "rota/export/seam/export.h"
#include "rota/export/seam/helper.h"
#include "tests/support/folder.h"

namespace {

namespace fs = std::filesystem;
using rota_export::Format;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// An answer part as the helper writes one.
std::string Part(const std::string& name, const std::string& bytes) {
  return "file " + std::to_string(bytes.size()) + " " + name + "\n" + bytes;
}

const std::string CALENDAR = "BEGIN:VCALENDAR\r\nPRODID:-//Orsel//Turni//IT\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n";

class Helper : public ::testing::Test {
 protected:
  void TearDown() override { rota_export::testing::UseHelper(""); }

  // A helper that reads its request and answers answer (written as is).
  void Answering(const std::string& answer) {
    std::ofstream(dir_ / "answer") << answer;
    Script("cat >/dev/null; cat '" + (dir_ / "answer").string() + "'");
  }
  void Script(const std::string& body) {
    const fs::path script = dir_ / "helper.sh";
    std::ofstream(script) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(script, fs::perms::owner_all);
    rota_export::testing::UseHelper(script.string());
  }

  // December 2026 of two workers, developed.
  static Month Team() {
    Month m;
    m.month = 12;
    m.year = 2026;
    m.workers = 2;
    m.shifts = DefaultShifts();
    m.staffing.weekday[0] = 1;
    for (int r = 0; r < 2; ++r) {
      std::snprintf(m.row[r].nom, sizeof m.row[r].nom, "Nome %d", r + 1);
      for (int d = 0; d < 31; ++d) m.row[r].tur[d] = 'A';
    }
    m.developed = true;
    return m;
  }

  Status Export(Format f, const std::string& out) {
    rota_export::ExportJob job;
    job.format = f;
    job.month = Team();
    job.out = Path(out);
    job.force = true;
    return rota_export::Export(job);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  support::ScratchFolder folder_;
  const fs::path& dir_ = folder_.path();
};

// What the answer holds, against what the format must have: each row a
// kind of fault; the old export stays, nothing new appears.
TEST_F(Helper, AnAnswerThatIsNotWhatTheFormatMustHaveWritesNothing) {
  fs::create_directory(dir_ / "Dic2026-ICS");
  std::ofstream(dir_ / "Dic2026-ICS" / "001-Nome_1.ics") << CALENDAR;
  std::ofstream(dir_ / "Dic2026-ICS" / "002-Nome_2.ics") << CALENDAR;
  std::ofstream(dir_ / "Dic2026.PDF") << "%PDF-1.5 the old chart";
  const struct {
    const char* what;
    Format format;
    std::string answer;
    const char* says;
  } cases[] = {
      {"no calendar at all", Format::Ics, "", "lacks the calendar of worker 1"},
      {"a worker's calendar missing", Format::Ics, Part("001-Nome_1.ics", CALENDAR), "lacks the calendar of worker 2"},
      {"a name outside the folder", Format::Ics,
       Part("001-Nome_1.ics", CALENDAR) + Part("002-Nome_2.ics", CALENDAR) + Part("../pwn.txt", "pwned"),
       "names a file outside its folder"},
      {"a hidden name", Format::Ics,
       Part("001-Nome_1.ics", CALENDAR) + Part("002-Nome_2.ics", CALENDAR) + Part(".hidden", "x"),
       "names a file outside its folder"},
      {"a file that is no calendar", Format::Ics,
       Part("001-Nome_1.ics", CALENDAR) + Part("002-Nome_2.ics", "not a calendar"), "holds 002-Nome_2.ics, no calendar"},
      {"a calendar twice", Format::Ics,
       Part("001-Nome_1.ics", CALENDAR) + Part("002-Nome_2.ics", CALENDAR) + Part("002-Nome_2.ics", CALENDAR),
       "names a calendar twice"},
      {"no file", Format::Pdf, "", "is not one file"},
      {"two files", Format::Pdf, Part("a.pdf", "%PDF-1") + Part("b.pdf", "%PDF-1"), "is not one file"},
      {"not a PDF", Format::Pdf, Part("Dic2026.PDF", "hello"), "is no pdf file"},
      {"an empty CSV", Format::Csv, Part("Dic2026.CSV", ""), "is no csv file"},
      {"a file named outside", Format::Pdf, Part("../../etc/x", "%PDF-1"), "names a file outside its folder"},
  };
  for (const auto& c : cases) {
    Answering(c.answer);
    const Status done = Export(c.format, c.format == Format::Ics ? "Dic2026-ICS" : c.format == Format::Pdf ? "Dic2026.PDF" : "Dic2026.CSV");
    EXPECT_FALSE(done.ok()) << c.what;
    EXPECT_NE(done.why().find(c.says), std::string::npos) << c.what << ": " << done.why();
    EXPECT_EQ(Read(dir_ / "Dic2026-ICS" / "001-Nome_1.ics"), CALENDAR) << c.what;
    EXPECT_EQ(Read(dir_ / "Dic2026-ICS" / "002-Nome_2.ics"), CALENDAR) << c.what;
    EXPECT_EQ(Read(dir_ / "Dic2026.PDF"), "%PDF-1.5 the old chart") << c.what;
    EXPECT_FALSE(fs::exists(dir_ / "pwn.txt")) << c.what;
    EXPECT_FALSE(fs::exists(dir_.parent_path() / "pwn.txt")) << c.what;
    EXPECT_FALSE(fs::exists(dir_ / "Dic2026.CSV")) << c.what;
  }
  // What the format must have goes through.
  Answering(Part("001-Nome_1.ics", CALENDAR) + Part("002-Nome_2.ics", CALENDAR + "\r\n"));
  EXPECT_TRUE(Export(Format::Ics, "Dic2026-ICS").ok());
  EXPECT_EQ(Read(dir_ / "Dic2026-ICS" / "002-Nome_2.ics"), CALENDAR + "\r\n");
}

// A helper that hangs is stopped at its time limit, one that answers too
// much at the size limit (without the program keeping it all), and the
// watch stops one at once; nothing it started is left running.
TEST_F(Helper, AHelperIsStoppedAtItsLimitsAndWhenTheWatchSaysSo) {
  rota_export::Request r;
  r.format = Format::Pdf;
  r.month = {"Dic2026.ORS", "12 2026\r\n"};
  r.config = {"Orsel.Cfg", ""};

  Script("exec sleep 600");
  auto started = std::chrono::steady_clock::now();
  Result<std::vector<rota_export::NamedBytes>> hung = rota_export::RunHelper(r, {}, {0.3, 1u << 20});
  EXPECT_FALSE(hung.ok());
  EXPECT_EQ(hung.why(), "the export helper did not finish in 0.3 s: stopped");
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30)) << "stopped long before it ends";

  int asked = 0;
  Result<std::vector<rota_export::NamedBytes>> stopped =
      rota_export::RunHelper(r, [&asked](double) { return ++asked < 3; });
  EXPECT_FALSE(stopped.ok());
  EXPECT_TRUE(rota_export::StoppedByWatch(stopped.why())) << stopped.why();
  EXPECT_EQ(asked, 3);

  Script("cat >/dev/null; printf 'file 50000000 big.pdf\\n'; exec head -c 50000000 /dev/zero");
  Result<std::vector<rota_export::NamedBytes>> big = rota_export::RunHelper(r, {}, {60, 1u << 20});
  EXPECT_FALSE(big.ok());
  EXPECT_EQ(big.why(), "the export helper answered more than 1 MB: stopped");
}

}  // namespace
