/*
 * Gives each rota test a reset global state and a scratch folder, and wraps the steps the tests
 * repeat: showing a made-up team through the globals, reading and writing whole files in binary,
 * and running a save against injected failures. The file helpers use names as given, so a relative
 * one lands in the working folder.
 */
#include "support.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/dos/testing.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"
#include "tests/support/month.h"

namespace fs = std::filesystem;

void RotaTest::SetUp() {
  ResetState();
  folder_.emplace();
}

void RotaTest::TearDown() {
  // Lifted first, so that an armed failure cannot outlive a test that stopped half-way.
  dos::testing::reset();
  folder_.reset();
}

void Prepara(int nt, std::array<int, 4> f, std::array<int, 4> s, int mese, int anno) {
  ShowTeam(support::MakeMonth({.cells = support::Rows(nt), .staffing = support::Figures(f, s)}));
  // Written after ShowTeam, so the month and year passed in stand whatever it puts there.
  MesCor = mese;
  AnnCor = anno;
}

std::string Giorno(int d) {
  std::string s;
  for (int r = 0; r < NT; ++r) s += L[r].tur[d - 1];
  return s;
}

std::string Leggi(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Scrivi(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

void Fixture(const std::string& fixture, const std::string& as) {
  Scrivi(as, Leggi(std::string(ORSEL_FIXTURES) + "/rota/" + fixture));
}

void ExpectFailedSavesKeepTheOldFile(const std::string& name, int (*save)()) {
  using dos::testing::Op;
  const std::string old = Leggi(name);
  // A missing file also reads as empty, and comparing empty with empty would prove nothing.
  ASSERT_FALSE(old.empty());
  const struct {
    const char* what;
    Op op;
    int err;
    long after;
  } cases[] = {
      {"open", Op::open, EROFS, 0},
      {"full disk half-way", Op::write, ENOSPC, 40},
      {"write fault at once", Op::write, EIO, 0},
      {"flush", Op::sync, EIO, 0},
      {"rename", Op::rename, EIO, 0},
  };
  for (const auto& c : cases) {
    dos::testing::fail(c.op, c.err, c.after);
    EXPECT_EQ(save(), 0) << c.what;
    dos::testing::reset();
    EXPECT_EQ(Leggi(name), old) << c.what;
  }
  // With nothing armed the same save succeeds, so the zeros above came from the failures.
  EXPECT_EQ(save(), 1);
}

AbsenceBook AbsencesFile(const std::string& lines) {
  Scrivi(ABSENCE_FILE, lines);
  Result<AbsenceBook> b = AbsenceBook::Read(ABSENCE_FILE);
  EXPECT_TRUE(b.ok()) << b.why();
  return b.ok() ? *b : AbsenceBook();
}
