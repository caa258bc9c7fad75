// orsel-cli: the rota without the window. Works in the folder given with -C
// (default: the working directory) on the same files as orsel.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "rota/cli/command.h"

namespace {

const Registration COMMANDS[] = {RegisterDevelop, RegisterCheck, RegisterShow, RegisterExport};

// A wrong command line: what was wrong, then the usage of the command it
// was for.
std::string UsageFailure(const CLI::App* app, const CLI::Error& e) {
  return std::string("orsel-cli: ") + e.what() + "\n\n" + app->help();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Develop, check, show and export Orsel's monthly rotas without the window.", "orsel-cli");
  app.set_version_flag("--version", "orsel-cli " ORSEL_VERSION);
  app.require_subcommand(1);
  app.failure_message(UsageFailure);
  std::string folder;
  app.add_option("-C", folder, "Work in folder DIR (default: the working directory)")->option_text("DIR");
  Action action;
  for (Registration add : COMMANDS) add(app, action);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? EXIT_DONE : EXIT_USAGE;
  }
  if (!folder.empty() && ::chdir(folder.c_str()) != 0) {
    std::fprintf(stderr, "orsel-cli: cannot work in %s: %s\n", folder.c_str(), std::strerror(errno));
    return EXIT_FAILED;
  }
  return action();
}
