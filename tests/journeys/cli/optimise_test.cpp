// orsel-cli develop --optimise as a process: the month written keeps the
// team's rules and meets its figures, the same folder gives the same bytes,
// --json gives the parts and the bound, and a re-plan after a sick day
// keeps every cell before --from.
#include <algorithm>
#include <regex>

#include "rota/core/check.h"
#include "rota/core/month_file.h"
#include "tests/journeys/app/journey.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

using support::Ran;

Ran RunCli(const std::vector<std::string>& args) {
  std::vector<std::string> all = {ORSEL_CLI};
  all.insert(all.end(), args.begin(), args.end());
  return support::Run(all);
}

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

// Ten workers with three timed shifts and small figures, in a folder.
void Team(const std::string& dir) {
  fs::create_directories(dir);
  std::ofstream cfg(fs::path(dir) / "Orsel.Cfg", std::ios::binary);
  cfg << "10 2 2 1 0 1 1 1 0\r\nA B C D L\r\nMattina 6-14\r\nPomeriggio 14-22\r\nNotte 22-6\r\nTurno D\r\n"
         "Giorno Libero\r\n";
  for (int i = 1; i <= 10; ++i) cfg << "Nome " << i << "\r\n";
}

// The names of the "parts" object of develop --optimise --json, in order.
std::vector<std::string> PartNames(const std::string& json) {
  const std::size_t at = json.find("\"parts\":{");
  if (at == std::string::npos) return {};
  const std::string parts = json.substr(at + 9, json.find('}', at) - at - 9);
  std::vector<std::string> names;
  const std::regex name("\"([^\"]*)\":");
  for (auto i = std::sregex_iterator(parts.begin(), parts.end(), name); i != std::sregex_iterator(); ++i)
    names.push_back((*i)[1]);
  return names;
}

Month MonthIn(const std::string& file) {
  Result<Month> m = ReadMonthFile(file.c_str());
  EXPECT_TRUE(m) << m.why();
  return m ? *m : Month{};
}

class Optimise : public Journey {};

TEST_F(Optimise, WritesAMonthTheCheckPassesAndTheSameBytesTwice) {
  for (const std::string d : {"one", "two"}) {
    Team(Path(d));
    const Ran r = RunCli({"-C", Path(d), "develop", "2", "2027", "--optimise", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"parts\":{\"short\":0,\"over\":0,"), std::string::npos) << r.out;
    // The JSON's names are snake_case, each once; the words stay Italian.
    const std::vector<std::string> names = PartNames(r.out);
    for (const std::string n : {"requests_refused", "cells_changed", "unusual_shifts", "spread_nights", "spread_days"})
      EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n << " in " << r.out;
    for (const std::string& n : names) {
      EXPECT_TRUE(std::regex_match(n, std::regex("[a-z]+(_[a-z]+)*"))) << n;
      EXPECT_EQ(std::count(names.begin(), names.end(), n), 1) << n;
    }
    EXPECT_NE(r.out.find("\"words\":\"scoperti 0"), std::string::npos) << r.out;
    std::string manual;
    EXPECT_EQ(support::Shell(std::string("LC_ALL=C.UTF-8 MANWIDTH=200 man -l '") + ORSEL_CLI_MANUAL + "'", manual), 0);
    for (const std::string& n : names) EXPECT_NE(manual.find(n), std::string::npos) << n << ": the manual names it";
    EXPECT_NE(r.out.find("\"bound\":"), std::string::npos) << r.out;
  }
  const std::string one = Slurp(Path("one/Feb2027.ORS"));
  EXPECT_EQ(one, Slurp(Path("two/Feb2027.ORS")));
  Month m = MonthIn(Path("one/Feb2027.ORS"));
  std::strcpy(m.shifts.desc[0], "Mattina 6-14");
  std::strcpy(m.shifts.desc[1], "Pomeriggio 14-22");
  std::strcpy(m.shifts.desc[2], "Notte 22-6");
  const RotaCheck k = CheckMonth(m);
  for (const Finding& f : k.findings) ADD_FAILURE() << RuleName(f.rule) << " on day " << f.day << " row " << f.row;
}

TEST_F(Optimise, ReplansAfterASickDayKeepingTheDaysBefore) {
  Team(Path("f"));
  ASSERT_EQ(RunCli({"-C", Path("f"), "develop", "2", "2027", "--optimise"}).code, 0);
  const Month before = MonthIn(Path("f/Feb2027.ORS"));
  int sick = 0;
  while (before.shifts.ShiftOf(before.row[sick].tur[14]) < 0) ++sick;
  std::ofstream(Path("f/Assenze.txt"), std::ios::binary) << NameOf(before.row[sick]) << ";15/02/2027;;M\r\n";
  const Ran refused = RunCli({"-C", Path("f"), "develop", "2", "2027", "--optimise"});
  EXPECT_EQ(refused.code, 1);  // the month is there: --force to re-plan it
  const Ran r = RunCli({"-C", Path("f"), "develop", "2", "2027", "--optimise", "--force", "--from", "15"});
  ASSERT_EQ(r.code, 0) << r.err;
  const Month after = MonthIn(Path("f/Feb2027.ORS"));
  EXPECT_EQ(after.row[sick].tur[14], 'M');
  int changed = 0;
  for (int w = 0; w < 10; ++w)
    for (int d = 0; d < 28; ++d) {
      if (d < 14) {
        EXPECT_EQ(after.row[w].tur[d], before.row[w].tur[d]) << "row " << w << " day " << d + 1;
      }
      changed += after.row[w].tur[d] != before.row[w].tur[d];
    }
  EXPECT_LE(changed, 8);
}

TEST_F(Optimise, WithTheConditionalModeIsRefused) {
  Team(Path("x"));
  const Ran r = RunCli({"-C", Path("x"), "develop", "2", "2027", "--optimise", "--cond"});
  EXPECT_EQ(r.code, 2);  // --optimise and --cond exclude each other
  EXPECT_FALSE(fs::exists(Path("x/Feb2027.ORS")));
}

}  // namespace
}  // namespace apptest
