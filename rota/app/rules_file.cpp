/*
 * Carries the team's rules between the file and the windows that show them. Reading and saving go
 * through the helpers for files beside the month. A rename reads, changes and saves within one
 * call, so no rules are held here between calls. The notices come from matching the rules with a
 * month's shifts and workers.
 */
#include "rota/app/rules_file.h"

#include <cstdio>

#include "platform/dos.h"
#include "rota/app/beside_month.h"
#include "rota/app/text_window.h"
#include "rota/core/shown_month.h"

bool ReadFolderRules(TeamRules* rules) { return ReadBesideMonth(RULES_FILE, "Regole", rules); }

bool SaveFolderRules(const TeamRules& rules) {
  return SaveBesideMonth(RULES_FILE, "Regole", rules.Rewritable(), [&rules](const char* to) { return rules.Write(to); });
}

bool RenameInFolderRules(const char* from, const char* to) {
  // A missing file is no error here, so it returns before any reading.
  if (std::string(from) == to || !dos::exists(RULES_FILE)) return false;
  TeamRules rules;
  if (!ReadFolderRules(&rules)) return false;
  // A name the file cannot hold leaves the lines as they are: the notices
  // then tell of a name that matches nobody.
  const std::string name = to;
  // A # is refused only as the first character after blanks: "  #Rossi" fails, "Rossi #2" passes.
  const std::size_t first = name.find_first_not_of(' ');
  if (name.find(';') != std::string::npos || (first != std::string::npos && name[first] == '#')) return false;
  return rules.Rename(from, to) > 0 && SaveFolderRules(rules);
}

std::vector<std::string> RulesNoticeLines(const TeamRules& rules, const Month& month) {
  std::vector<std::string> out;
  for (const RulesNotice& n : rules.View(month.shifts, month.row, month.workers).notices) {
    const std::string where = n.line > 0 ? "riga " + std::to_string(n.line) + ": " : std::string();
    WrapLine(std::string(RULES_FILE) + " " + where + n.italian + (n.applied ? "" : " (non applicata)"), out);
  }
  return out;
}

void ShowRulesNotices() {
  // Read directly, so that a failure becomes a line of the viewer.
  Result<TeamRules> read = TeamRules::Read(RULES_FILE);
  std::vector<std::string> lines;
  if (read)
    lines = RulesNoticeLines(*read, MonthShown());
  else {
    std::fprintf(stderr, "orsel: %s; the rules' defaults are used\n", read.why().c_str());
    WrapLine(std::string("Impossibile leggere ") + RULES_FILE + ": valgono le regole predefinite.", lines);
  }
  if (!lines.empty()) ViewText("Regole", lines);
}
