// The folder's Regole.txt as the subcommands read it.
#pragma once

#include <string>

#include "rota/core/month.h"
#include "rota/core/team_rules.h"

// Tells on standard error what the file says that cannot stand for the
// month's shifts and workers, each with its line ("orsel-cli: Regole.txt:
// line 3: ... (not applied)").
void TellRules(const TeamRules& rules, const Month& month);

// Regole.txt, told; the defaults, said on standard error, when it is there
// and cannot be read.
TeamRules ReadRules(const Month& month);

// The rules' table as the usage lists it: each rule's name (as the JSON
// gives its findings) and its Italian text, a line each.
std::string FindingsHelp();
