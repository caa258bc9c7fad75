// Every fuzz target over its seed corpus and every crash the fuzzer ever
// found (tests/fixtures/crashes/<target>/), in the regular build: the faults
// once found stay fixed without clang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/dos/testing.h"
#include "platform/input.h"
#include "tests/fuzz/support.h"
#include "tests/support/folder.h"
#include "tests/fuzz/targets.h"

namespace {

namespace fs = std::filesystem;

// Replays stored inputs through the fuzz targets as ordinary tests. Corpora maps targets to seed
// folders, Files and Bytes load the inputs, and Names yields one Replay case per entry of
// fuzz::kTargets. The first test keeps the corpora list, the crash folders and kTargets in step;
// Replay needs this, since corpora.at throws for an unlisted target.
const fs::path kSource = ORSEL_SOURCE;

// Target name -> its seed folders, from the corpora list.
std::map<std::string, std::vector<fs::path>> Corpora() {
  std::map<std::string, std::vector<fs::path>> m;
  std::ifstream in(kSource / "tests/fuzz/corpora");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string name, dir;
    words >> name;
    // The entry is made even if no folder follows the name, and repeated names add up.
    auto& dirs = m[name];
    while (words >> dir) dirs.push_back(kSource / dir);
  }
  return m;
}

// A missing folder gives an empty list, so a target without crashes needs none. Sorting makes the
// order repeatable.
std::vector<fs::path> Files(const fs::path& dir) {
  std::vector<fs::path> v;
  if (fs::is_directory(dir))
    for (const auto& e : fs::directory_iterator(dir))
      if (e.is_regular_file()) v.push_back(e.path());
  std::sort(v.begin(), v.end());
  return v;
}

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FuzzTargets, EveryTargetHasSeedsAndEverySeedListATarget) {
  const auto corpora = Corpora();
  for (const fuzz::Target& t : fuzz::kTargets) {
    ASSERT_TRUE(corpora.count(t.name)) << t.name;
    std::size_t seeds = 0;
    for (const auto& d : corpora.at(t.name)) seeds += Files(d).size();
    EXPECT_GT(seeds, 0u) << t.name;
  }
  for (const auto& [name, dirs] : corpora) EXPECT_NE(fuzz::Find(name.c_str()), nullptr) << name;
  // A crash folder whose name matches no target would never be replayed.
  for (const auto& e : fs::directory_iterator(kSource / "tests/fixtures/crashes"))
    if (e.is_directory()) {
      EXPECT_NE(fuzz::Find(e.path().filename().c_str()), nullptr) << e.path();
    }
}

// The targets change process-wide state, so each case puts back the allocator, input and backend.
class Replay : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { fuzz::ThrowOnFailure(true); }
  void TearDown() override {
    fuzz::ThrowOnFailure(false);
    dos::testing::reset();
    platform::input::reset();
    platform::set_backend(nullptr);
  }
};

TEST_P(Replay, SeedsAndCrashesPass) {
  const fuzz::Target* t = fuzz::Find(GetParam());
  ASSERT_NE(t, nullptr);
  std::vector<fs::path> inputs = Files(kSource / "tests/fixtures/crashes" / t->name);
  const auto corpora = Corpora();
  for (const auto& d : corpora.at(t->name))
    for (const auto& f : Files(d)) inputs.push_back(f);
  support::ScratchFolder folder;
  for (const auto& p : inputs) {
    SCOPED_TRACE(p.string());
    const std::string b = Bytes(p);
    // Catching here lets the remaining inputs run; the trace names the one that failed.
    try {
      t->body(reinterpret_cast<const uint8_t*>(b.data()), b.size());
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    // A body that throws midway, as Bmp could while allocations are set to fail, would otherwise
    // spoil the next input.
    dos::testing::reset();
  }
}

std::vector<const char*> Names() {
  std::vector<const char*> v;
  for (const fuzz::Target& t : fuzz::kTargets) v.push_back(t.name);
  return v;
}

// The target's name becomes the test's name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, ::testing::ValuesIn(Names()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
