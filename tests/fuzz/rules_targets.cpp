// The rules file: whatever it holds, it reads, writes back as it was, and
// takes a change of one line with every other line kept; the month checked
// and covered with its limits says only findings of its table, each in a
// line of the viewer, and a substitute only where a shift was.
#include <cctype>
#include <string>

#include "rota/core/absences.h"
#include "rota/core/check.h"
#include "rota/core/check_text.h"
#include "rota/core/cover.h"
#include "rota/core/generation.h"
#include "rota/core/team_rules.h"
#include "tests/fuzz/support.h"
#include "tests/fuzz/targets.h"
#include "tests/support/month.h"

namespace fuzz {

void Rules(const uint8_t* data, std::size_t size) {
  ClearFolder();
  WriteFile(RULES_FILE, data, size);
  const Result<TeamRules> read = TeamRules::Read("REGOLE.TXT");
  FUZZ_CHECK(read.ok());
  const TeamRules& rules = *read;
  const bool written = rules.Write("Copia.txt").ok();
  FUZZ_CHECK(written == rules.Rewritable());
  if (written) FUZZ_CHECK(ReadFile("Copia.txt") == std::string(reinterpret_cast<const char*>(data), size));

  const Month team = support::MakeMonth({.month = 2,
                                         .year = 2024,
                                         .cells = support::Rows(10),
                                         .staffing = support::Figures({3, 2, 2, 1}, {1, 1, 1, 0}),
                                         .developed = false});
  const RulesView view = rules.View(team.shifts, team.row, team.workers);
  for (const RulesNotice& n : view.notices) FUZZ_CHECK(n.line >= 0 && !n.text.empty() && !n.italian.empty());
  (void)RulesText(view, team.shifts);

  // A change of one line keeps the others, and reads back as set.
  TeamRules changed = rules;
  FUZZ_CHECK(changed.Set("", "riposo", "13", team.shifts).ok());
  if (written && changed.Write("Copia.txt").ok()) {
    const Result<TeamRules> after = TeamRules::Read("Copia.txt");
    FUZZ_CHECK(after.ok() && after->lines() >= rules.lines());
    // Keys are read whatever their case: "RIPOSO;12" is the line set.
    auto sets_rest = [](std::string line) {
      for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return line.find("riposo") != std::string::npos;
    };
    for (std::size_t i = 0; i < rules.lines(); ++i)
      if (!sets_rest(rules.Line(i))) FUZZ_CHECK(after->Line(i) == rules.Line(i));
    FUZZ_CHECK(after->LimitsFor(team).rest == 13 * 60 || !after->Rewritable());
  }

  const MonthLimits limits = rules.LimitsFor(team);
  const Month developed = Develop(team, 0);
  const RotaCheck k = CheckMonth(developed, nullptr, nullptr, &limits);
  for (const Finding& f : k.findings) {
    FUZZ_CHECK(static_cast<int>(f.rule) < NRULES && f.day >= 1 && f.day <= developed.Days());
    FUZZ_CHECK(FindingText(developed, f).size() <= static_cast<std::size_t>(CHECK_WIDTH));
  }
  const CoverResult r = Cover(developed, AbsenceBook(), nullptr, nullptr, &limits);
  FUZZ_CHECK(r.changes.empty());
}

}  // namespace fuzz
