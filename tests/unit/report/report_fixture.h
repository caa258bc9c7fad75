// A month in the shared state for the report and export tests, and the
// bytes written about it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "DATA/date.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"
#include "tests/support/script.h"

namespace rota_test {

using namespace support;

using Lines = std::vector<std::string>;

class ReportTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ResetState();
  }

  // A developed month of nt workers: the rest mark on Sundays and holidays,
  // the five letters and the blank in turn on the other days.
  static void Month(int month, int year, int nt) {
    DelTab();
    NT = nt;
    MesCor = static_cast<unsigned char>(month);
    AnnCor = year;
    const unsigned char cycle[6] = {turA, turB, turC, turD, turL, ' '};
    date d{static_cast<short>(year), 1, static_cast<unsigned char>(month)};
    for (int day = 1, l = lunmes(d); day <= l; ++day, d = succ(d))
      for (int i = 0; i < MAXLAV; ++i)
        L[i].tur[day - 1] = festivo(d) ? RIPOSO : static_cast<char>(cycle[(i + day) % 6]);
    SVI = 1;
    SAL = 1;
  }

  static std::string Read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Bytes compared with a committed fixture; on a difference they are kept
  // in the temporary folder for a look.
  static ::testing::AssertionResult SameAsFixture(const std::string& bytes, const std::string& fixture) {
    if (bytes == Read(std::string(ORSEL_FIXTURES "/report/") + fixture)) return ::testing::AssertionSuccess();
    const auto kept = std::filesystem::temp_directory_path() / ("orsel-" + fixture);
    std::ofstream(kept, std::ios::binary) << bytes;
    return ::testing::AssertionFailure() << "differs from " << fixture << "; this run's bytes are in " << kept;
  }

  static Lines Split(const std::string& s, const std::string& end = "\n") {
    Lines out;
    std::size_t at = 0;
    for (std::size_t e; (e = s.find(end, at)) != std::string::npos; at = e + end.size()) out.push_back(s.substr(at, e - at));
    out.push_back(s.substr(at));
    return out;
  }
};

}  // namespace rota_test
