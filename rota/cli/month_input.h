// What the subcommands share: the folder's team, reading a month file, and
// printing code page 437 text as UTF-8.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "rota/core/month.h"

// What a command does with the folder's team (Orsel.Cfg), which decides
// how a file that cannot give it is taken.
enum class TeamUse {
  Read,       // what is printed follows from it: the file's fault is said, the defaults stand in
  Written,    // what is written follows from it: the file's fault refuses the command
  Developed,  // Written, and the month is made from the team alone: no file at all is said too
};

// The team of the folder's Orsel.Cfg (the defaults without one). A file
// that cannot be read, is damaged or ends before the worker count and the
// eight figures is said on standard error with the reason; then for Read
// the defaults stand in (for what it lacks, when it ends early), and for
// Written and Developed there is none ("nothing was written", "nothing was
// developed").
std::optional<Month> FolderTeam(TeamUse use);

// The month file name as the program's "Carica" reads it, with the letters
// and descriptions of the folder's team as FolderTeam(use) gives it. None,
// with the reason on standard error (missing, not a file, damaged and
// where), when it cannot be read or the team refuses the command.
std::optional<Month> LoadMonth(const std::string& name, TeamUse use = TeamUse::Read);

// A line of code page 437 bytes, as UTF-8 with a line end.
void PrintLine(std::FILE* out, const std::string& cp437);
