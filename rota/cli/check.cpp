// check FILE: the rota check of a month file, as F2 shows it, or as JSON.
#include <string>

#include "platform/cp437.h"
#include "rota/cli/command.h"
#include "rota/cli/month_input.h"
#include "rota/cli/rules_input.h"
#include "rota/core/check.h"
#include "rota/core/check_files.h"
#include "rota/core/check_json.h"
#include "rota/core/check_text.h"

namespace {

struct CheckCommand {
  std::string file;
  bool json = false;
};

}  // namespace

void RegisterCheck(CLI::App& app, Action& action) {
  // Shared with both lambdas, because the options write into it during parsing and the action
  // reads it after this function has returned.
  auto c = std::make_shared<CheckCommand>();
  CLI::App* sub = app.add_subcommand(
      "check",
      "Check a month file: staffing of every day against the figures, the rules with the limits of the folder's "
      "Regole.txt (listed below), hours and the shifts of each worker");
  sub->add_option("FILE", c->file, "The month file (Gen2024.ORS)")->required();
  sub->add_flag("--json", c->json, "Print the check as one JSON object (UTF-8)");
  sub->footer(
      "The previous month's file, Assenze.txt and Regole.txt are read when they are there.\n"
      "\n" + FindingsHelp() + "\n"
      "Exit status:\n"
      "  0  nothing found: no day is short or over and no rule is broken\n"
      "  1  the file could not be read (the reason is on standard error)\n"
      "  2  the command line was wrong\n"
      "  3  some day is short or over\n"
      "  4  no day is short or over, but another rule is broken");
  sub->callback([c, &action] {
    // Parsing only leaves the work in action; the files are read when main runs it.
    action = [c] {
      const std::optional<Month> loaded = LoadMonth(c->file);
      if (!loaded) return int(EXIT_FAILED);
      const Month& m = *loaded;
      std::string why_book;
      // Optional: without a previous month CheckMonth gets a null pointer and the check still
      // runs.
      const std::optional<Month> before = MonthBefore(m);
      const AbsenceBook book = FolderBook(&why_book);
      // Trouble with the absences is told on standard error but does not end the check, so the
      // output, JSON included, still comes.
      if (!why_book.empty())
        std::fprintf(stderr, "orsel-cli: %s; checked without absences\n", platform::cp437_to_utf8(why_book).c_str());
      const MonthLimits limits = ReadRules(m).LimitsFor(m);
      const RotaCheck k = CheckMonth(m, before ? &*before : nullptr, &book, &limits);
      if (c->json)
        std::fputs(CheckJson(m, k).c_str(), stdout);
      else
        for (const std::string& line : CheckLines(m, k)) PrintLine(stdout, line);
      // Staffing comes first: a month with one short day and two broken rules gives 3, not 4. The
      // code is the same for text and JSON.
      if (k.nshort + k.nover > 0) return int(EXIT_FOUND);
      return RuleFindings(k) > 0 ? int(EXIT_RULES) : int(EXIT_DONE);
    };
  });
}
