// check FILE: the rota check of a month file, as F2 shows it.
#include <string>

#include "rota/cli/command.h"
#include "rota/cli/month_input.h"
#include "rota/core/check.h"
#include "rota/core/check_text.h"
#include "rota/core/shown_month.h"

void RegisterCheck(CLI::App& app, Action& action) {
  auto file = std::make_shared<std::string>();
  CLI::App* sub = app.add_subcommand(
      "check", "Check a month file: staffing of every day against the figures, and the shifts of each worker");
  sub->add_option("FILE", *file, "The month file (Gen2024.ORS)")->required();
  sub->footer(
      "Exit status:\n"
      "  0  no day is short or over\n"
      "  1  the file could not be read (the reason is on standard error)\n"
      "  2  the command line was wrong\n"
      "  3  some day is short or over");
  sub->callback([file, &action] {
    action = [file] {
      if (!LoadMonth(*file)) return int(EXIT_FAILED);
      const Month m = MonthShown();
      const RotaCheck k = CheckMonth(m);
      for (const std::string& line : CheckLines(m, k)) PrintLine(stdout, line);
      return k.nshort + k.nover > 0 ? int(EXIT_FOUND) : int(EXIT_DONE);
    };
  });
}
