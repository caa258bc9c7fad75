// What the subcommands share: reading a month file, and printing code page
// 437 text as UTF-8.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "rota/core/month.h"

// The month file name as the program's "Carica" reads it, with the letters
// and descriptions of the folder's Orsel.Cfg (the defaults without one).
// None, with the reason on standard error (missing, not a file, damaged and
// where), when it cannot be read.
std::optional<Month> LoadMonth(const std::string& name);

// A line of code page 437 bytes, as UTF-8 with a line end.
void PrintLine(std::FILE* out, const std::string& cp437);
