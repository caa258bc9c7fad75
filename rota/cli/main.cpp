// orsel-cli: the rota without the window. Works in the folder given with -C
// (default: the working directory) on the same files as orsel.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "rota/cli/command.h"
#include "rota/cli/session.h"

namespace {

struct Command {
  const char* name;  // as its registration names it
  Registration add;
};
const Command COMMANDS[] = {{"develop", RegisterDevelop}, {"check", RegisterCheck}, {"show", RegisterShow},
                            {"export", RegisterExport},   {"year", RegisterYear},   {"absence", RegisterAbsence},
                            {"cover", RegisterCover},     {"rules", RegisterRules}};

// A wrong command line: what was wrong, then the usage of the command it
// was for.
std::string UsageFailure(const CLI::App* app, const CLI::Error& e) {
  return std::string("orsel-cli: ") + e.what() + "\n\n" + app->help();
}

// The edits that turn a into b (insertions, deletions, substitutions).
std::size_t Distance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1] ? 1 : 0)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The word where the subcommand stands; empty when the command line has none.
std::string CommandWord(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "-C") {
      ++i;
      continue;
    }
    if (word == "--") return "";
    if (word.rfind('-', 0) != 0) return word;
  }
  return "";
}

const Command* Named(const std::string& word) {
  for (const Command& c : COMMANDS)
    if (word == c.name) return &c;
  return nullptr;
}

// What a word that names no command gets in place of the usage, with the
// nearest name when one is close.
std::string NoCommand(const std::string& word) {
  std::string nearest;
  std::size_t best = 3;  // at most two edits away
  for (const Command& c : COMMANDS) {
    const std::size_t d = Distance(word, c.name);
    if (d < best) {
      best = d;
      nearest = c.name;
    }
  }
  std::string said = "orsel-cli: '" + word + "' is not a command";
  if (!nearest.empty()) said += " (did you mean '" + nearest + "'?)";
  return said + "; see orsel-cli --help\n";
}

// The command line parsed and run. Only the command named is declared
// unless every one is asked for: declaring them all costs more than most
// commands' work. A command line that does not parse is read again with all
// of them, so the usage and the errors are the whole program's.
int Run(int argc, char** argv, const Command* only) {
  CLI::App app(
      "Develop, check, show, export and cover Orsel's monthly rotas, keep their absences and the team's rules and sum up a year, "
      "without the window.",
      "orsel-cli");
  app.set_version_flag("--version", "orsel-cli " ORSEL_VERSION);
  app.require_subcommand(1);
  app.failure_message(UsageFailure);
  std::string folder;
  app.add_option("-C", folder, "Work in folder DIR (default: the working directory)")->option_text("DIR");
  Action action;
  for (const Command& c : COMMANDS)
    if (only == nullptr || only == &c) c.add(app, action);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (only != nullptr) return Run(argc, argv, nullptr);
    const int code = app.exit(e);
    return EndOutput(code == 0 ? EXIT_DONE : EXIT_USAGE);
  }
  if (!folder.empty() && ::chdir(folder.c_str()) != 0) {
    std::fprintf(stderr, "orsel-cli: cannot work in %s: %s\n", folder.c_str(), std::strerror(errno));
    return EXIT_FAILED;
  }
  // What the command writes appears only once what it says has gone out.
  dos::stage_writes();
  return EndOutput(action());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string word = CommandWord(argc, argv);
  const Command* named = Named(word);
  if (!word.empty() && named == nullptr) {
    std::fputs(NoCommand(word).c_str(), stderr);
    return EXIT_USAGE;
  }
  return Run(argc, argv, named);
}
