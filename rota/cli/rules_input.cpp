/*
 * Loads the team's rules, tells on standard error which of their lines do not stand for the given
 * month, and lists the rule table for the help text.
 */
#include "rota/cli/rules_input.h"

#include <cstdio>

#include "platform/cp437.h"
#include "rota/core/rules/rule.h"

void TellRules(const TeamRules& rules, const Month& month) {
  for (const RulesNotice& n : rules.View(month.shifts, month.row, month.workers).notices)
    std::fprintf(stderr, "orsel-cli: %s: line %d: %s%s\n", RULES_FILE, n.line, n.text.c_str(),
                 n.applied ? "" : " (not applied)");
}

TeamRules ReadRules(const Month& month) {
  Result<TeamRules> read = TeamRules::Read(RULES_FILE);
  if (!read) {
    std::fprintf(stderr, "orsel-cli: %s; the rules' defaults are used\n", read.why().c_str());
    // An unreadable file is told but does not stop the command.
    return TeamRules();
  }
  TellRules(*read, month);
  // The rules are moved out only after TellRules has read them.
  return std::move(*read);
}

std::string FindingsHelp() {
  std::string s = "The rules, by the name the JSON gives their findings (Regole.txt sets their limits):\n";
  for (const RuleRow& row : RuleRows()) s += "  " + std::string(row.name) + "  " + platform::cp437_to_utf8(row.text) + "\n";
  return s;
}
