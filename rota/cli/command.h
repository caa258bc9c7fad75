// The subcommands of orsel-cli. Each lives in a file of its own and adds
// itself to the command line with one registration: it declares its
// arguments and, when the command line chooses it, leaves in action what it
// does. main runs that once the folder of -C is entered.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

// Exit codes shared by the subcommands.
enum : int {
  EXIT_DONE = 0,
  EXIT_FAILED = 1,  // nothing could be done: the reason is on standard error
  EXIT_USAGE = 2,   // the command line was wrong
  EXIT_FOUND = 3,   // check: some day is short or over
  EXIT_RULES = 4,   // check: no day short or over, another rule broken
};

using Action = std::function<int()>;
using Registration = void (*)(CLI::App& app, Action& action);

void RegisterDevelop(CLI::App& app, Action& action);
void RegisterCheck(CLI::App& app, Action& action);
void RegisterShow(CLI::App& app, Action& action);
void RegisterExport(CLI::App& app, Action& action);
void RegisterYear(CLI::App& app, Action& action);
void RegisterAbsence(CLI::App& app, Action& action);
void RegisterCover(CLI::App& app, Action& action);
void RegisterRules(CLI::App& app, Action& action);

