// What crosses to the export helper: the request and the answer read back
// as they were written, whatever bytes the parts hold, and a damaged stream
// refused with where, by the codec and by the helper itself.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "rota/export/seam/request.h"
#include "tests/support/process.h"
#include "tests/support/folder.h"

namespace {

using rota_export::NamedBytes;
using rota_export::Request;

// Bytes a naive reader would trip on: line ends, a part's own head, NUL.
const std::string AWKWARD("12 2026\r\nfile 3 x\n\0\xB0;", 22);

TEST(ExportRequest, ReadsBackAsWritten) {
  Request r;
  r.format = rota_export::Format::Ics;
  r.stamp = 1798675200;
  r.month = {"Dic 2026\n.ORS", AWKWARD};  // a line end in a name given on a command line
  r.config = {"Orsel.Cfg", ""};
  r.absences = NamedBytes{"Assenze.txt", "F;Ferie\r\n"};
  r.rules = NamedBytes{"Regole.txt", "festa;02/06\r\n"};
  r.calendars = {{"001-Anna.ics", AWKWARD}, {"002-Bepi.ics", "x"}};
  const Result<Request> back = rota_export::DecodeRequest(rota_export::EncodeRequest(r));
  ASSERT_TRUE(back) << back.why();
  EXPECT_EQ(back->format, r.format);
  EXPECT_EQ(back->stamp, r.stamp);
  EXPECT_EQ(back->month.name, "Dic 2026?.ORS");
  EXPECT_EQ(back->month.bytes, AWKWARD);
  EXPECT_EQ(back->config.bytes, "");
  ASSERT_TRUE(back->absences);
  EXPECT_EQ(back->absences->bytes, "F;Ferie\r\n");
  ASSERT_TRUE(back->rules);
  EXPECT_EQ(back->rules->bytes, "festa;02/06\r\n");
  ASSERT_EQ(back->calendars.size(), 2u);
  EXPECT_EQ(back->calendars[0].bytes, AWKWARD);
  EXPECT_EQ(back->calendars[1].name, "002-Bepi.ics");

  const std::vector<NamedBytes> files = {{"a.ics", AWKWARD}, {"b.ics", ""}};
  const auto answer = rota_export::DecodeFiles(rota_export::EncodeFiles(files));
  ASSERT_TRUE(answer) << answer.why();
  ASSERT_EQ(answer->size(), 2u);
  EXPECT_EQ((*answer)[0].bytes, AWKWARD);
  EXPECT_EQ((*answer)[1].name, "b.ics");
}

TEST(ExportRequest, DamagedStreamsAreRefusedWithTheReason) {
  const std::string month = "month 4 M\nabcdconfig 0 C\n";
  const struct {
    std::string bytes;
    const char* says;
  } cases[] = {
      {"", "ends inside a line"},
      {"orsel-export 2 pdf 0\n" + month, "not an export request of this version"},
      {"orsel-export 1 doc 0\n" + month, "no such format: doc"},
      {"orsel-export 1 pdf 0\nmonth 40 M\nabcd", "damaged part: month"},
      {"orsel-export 1 pdf 0\nmonth x M\nabcd", "damaged part"},
      {"orsel-export 1 pdf 0\n" + month + "other 0 O\n", "unknown part: other"},
      {"orsel-export 1 pdf 0\nconfig 0 C\n", "lacks the month"},
  };
  for (const auto& c : cases) {
    const Result<Request> r = rota_export::DecodeRequest(c.bytes);
    EXPECT_FALSE(r) << c.bytes;
    EXPECT_NE(r.why().find(c.says), std::string::npos) << c.bytes << ": " << r.why();
  }
}

// The helper given what is no request, or a damaged month: exit 1, the
// reason on standard error, nothing on standard output.
TEST(ExportHelper, RefusesWhatItCannotReadWithTheReason) {
  support::ScratchFolder folder;
  const struct {
    std::string in;
    const char* says;
  } cases[] = {
      {"not a request\n", "not an export request"},
      {"orsel-export 1 csv 0\nmonth 7 Dic2026.ORS\n12 2026config 0 Orsel.Cfg\n",
       "Orsel.Cfg: it ends before the worker count and the eight figures"},
      {"orsel-export 1 csv 0\nmonth 7 Dic2026.ORS\n12 2026config 19 Orsel.Cfg\n1 1 1 1 1 1 1 1 1\n\n",
       "Dic2026.ORS: damaged at line 2"},
  };
  for (const auto& c : cases) {
    std::ofstream("in.bin", std::ios::binary) << c.in;
    std::string out;
    const int code = support::Shell(std::string(ORSEL_HELPER_FILE) + " <in.bin 2>err.txt", out);
    EXPECT_EQ(code, 1) << c.says;
    EXPECT_EQ(out, "");
    std::ifstream err("err.txt");
    const std::string said((std::istreambuf_iterator<char>(err)), {});
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
  }
}

}  // namespace
