// Shared set-up of the rota core tests.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "rota/core/absences.h"
#include "tests/support/folder.h"

// Each test runs from the reset state in a scratch folder, where the files
// live.
class RotaTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  std::optional<support::ScratchFolder> folder_;
};

// nt workers "W0".."W<nt-1>", the given figures, default letters, the month.
void Prepara(int nt, std::array<int, 4> feriali, std::array<int, 4> sabato, int mese, int anno);
// The cells of day d (1-based) of workers 0..NT-1, one character each.
std::string Giorno(int d);
// The bytes of a file of the working folder, or of one written there.
std::string Leggi(const std::string& name);
void Scrivi(const std::string& name, const std::string& bytes);
// The book of an absences file holding lines, written to the working
// folder; an empty book (and a test failure) when it cannot be read.
AbsenceBook AbsencesFile(const std::string& lines);
// Copies a fixture file into the working folder under the name given.
void Fixture(const std::string& fixture, const std::string& as);
// Each way a save can fail: the open, a write half-way, the flush to disk,
// the rename into place. Runs save with each failure armed; the old file
// must stay whole and the save must report failure.
void ExpectFailedSavesKeepTheOldFile(const std::string& name, int (*save)());
