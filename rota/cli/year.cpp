// year YEAR [--json] [--format xlsx|csv [-o OUT] [--force]]: the year at a
// glance from the folder's month files of that year. The text and JSON are
// made here; the files go through the export seam, whose helper alone links
// the formats' libraries.
#include <cctype>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "rota/cli/command.h"
#include "rota/cli/month_input.h"
#include "rota/cli/session.h"
#include "rota/core/year.h"
#include "rota/export/seam/export.h"

namespace {

// The options of one run and the run itself. The callback in RegisterYear refuses json together
// with format, and out without format, so the methods here do not test for those pairs.
struct YearCommand {
  int year = 0;
  bool json = false;
  std::string format;  // in lower case; empty: text or JSON on standard output
  std::string out;
  bool force = false;
  bool even_if_open = false;

  // Damaged months and an absence book with a complaint are only warned about, and the sum goes on
  // without them. A team that cannot be loaded ends the command.
  int operator()() const {
    // A file made from the year holds what the team's letters count.
    const std::optional<Month> team = FolderTeam(format.empty() ? TeamUse::Read : TeamUse::Written);
    if (!team) return EXIT_FAILED;
    const YearSummary y = ReadYear(year, team->shifts);
    for (const DamagedMonth& d : y.damaged)
      std::fprintf(stderr, "orsel-cli: %s: %s; left out\n", d.file.c_str(), d.why.c_str());
    if (!y.book_why.empty())
      std::fprintf(stderr, "orsel-cli: %s; summed up without absences\n", platform::cp437_to_utf8(y.book_why).c_str());
    // Export has its own test for an empty year, so this comes before the one below. Text and JSON
    // are still printed when damaged months are all there is to tell; Export refuses whenever no
    // month is marked found.
    if (!format.empty()) return Export(y);
    if (y.workers.empty() && y.damaged.empty() && std::none_of(y.found, y.found + 12, [](bool b) { return b; })) {
      std::fprintf(stderr, "orsel-cli: no month file of %d here\n", year);
      return EXIT_FAILED;
    }
    if (json)
      std::fputs(YearJson(y).c_str(), stdout);
    else
      for (const std::string& line : YearLines(y)) PrintLine(stdout, line);
    return EXIT_DONE;
  }

  // The file is made by the export helper from the folder's files, as
  // every export is; what was read here says what it holds.
  int Export(const YearSummary& y) const {
    const int found = static_cast<int>(std::count(y.found, y.found + 12, true));
    if (found == 0) {
      std::fprintf(stderr, "orsel-cli: no month file of %d here; nothing was written\n", year);
      return EXIT_FAILED;
    }
    rota_export::YearJob job;
    job.year = year;
    // Dereferenced without a test: the option's check lets through only names from
    // FormatNames(true), and an empty format never gets here.
    job.format = *rota_export::FormatCalled(format);
    job.out = out.empty() ? rota_export::YearExportName(job.format, year) : out;
    job.force = force;
    // Bytes for standard output need no folder lock, and no summary line is printed that would mix
    // with them. A short write is not tested here: it leaves the stream's error flag set, which
    // EndOutput turns into a failure.
    if (out == "-") {
      Result<std::string> bytes = rota_export::YearBytes(job);
      if (!bytes) {
        std::fprintf(stderr, "orsel-cli: %s\n", bytes.why().c_str());
        return EXIT_FAILED;
      }
      std::fwrite(bytes->data(), 1, bytes->size(), stdout);
      return EXIT_DONE;
    }
    // Locks the folder the file goes to, which need not be the one the months are read from:
    // "reports/y.csv" locks "reports". It must be held before ExportYear writes.
    if (!HoldFolders({FolderOf(job.out)}, even_if_open)) return EXIT_FAILED;
    if (const Status done = rota_export::ExportYear(job); !done) {
      std::fprintf(stderr, "orsel-cli: %s; nothing was written\n", done.why().c_str());
      return EXIT_FAILED;
    }
    std::printf("%s: anno %d, %d %s\n", job.out.c_str(), year, found, found == 1 ? "mese" : "mesi");
    return EXIT_DONE;
  }
};

}  // namespace

void RegisterYear(CLI::App& app, Action& action) {
  // Shared because CLI11 writes the options into it during parsing and the action runs later, both
  // after this function has returned.
  auto c = std::make_shared<YearCommand>();
  CLI::App* sub = app.add_subcommand(
      "year",
      "The year at a glance from its month files: per worker the days of each shift, free days, Saturdays, Sundays "
      "and holidays worked, absences, hours and the rules broken, with the spread and who has the most and the "
      "fewest");
  sub->add_option("YEAR", c->year, "The year, 1 to 9999")->required()->check(CLI::Range(1, 9999));
  sub->add_flag("--json", c->json, "Print the year as one JSON object (UTF-8)");
  sub->add_option("--format", c->format, "Write the year as " + rota_export::FormatHelp(true) + "; a spreadsheet's totals are formulas")
      ->transform(
          [](std::string s) {
            // CLI11 runs a transform before the checks, so "XLSX" is already "xlsx" when IsMember
            // compares it. The cast to unsigned char is needed because tolower is undefined for
            // negative values.
            for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            return s;
          },
          "")
      ->check(CLI::IsMember(rota_export::FormatNames(true)).description(""))
      ->option_text(rota_export::FormatList(true));
  std::string names;
  // Joins the default file name of each format with " or ", with 2026 as a sample year.
  for (const std::string& name : rota_export::FormatNames(true))
    names += (names.empty() ? "" : " or ") + rota_export::YearExportName(*rota_export::FormatCalled(name), 2026);
  sub->add_option("-o", c->out, "Write OUT (default: " + names + "); - for standard output")->option_text("OUT");
  sub->add_flag("--force", c->force, "Replace OUT when it exists");
  AddOpenWindowFlag(sub, c->even_if_open);
  sub->footer(
      "A month file that cannot be read is named on standard error and left out.\n"
      "\n"
      "Exit status:\n"
      "  0  done\n"
      "  1  no month file of the year, or the output could not be written\n"
      "  2  the command line was wrong");
  sub->callback([c, &action] {
    // Thrown while the line is still being parsed, before action is set, so a refused pair runs
    // nothing.
    if (c->json && !c->format.empty()) throw CLI::ValidationError("--json and --format cannot go together");
    if (!c->out.empty() && c->format.empty()) throw CLI::ValidationError("-o needs --format");
    action = [c] { return (*c)(); };
  });
}
