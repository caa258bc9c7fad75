// What the subcommands share: reading a month file into the shared state,
// and printing code page 437 text as UTF-8.
#pragma once

#include <cstdio>
#include <string>

// Reads the month file name as the program's "Carica" does, with the
// letters and descriptions of the folder's Orsel.Cfg (the defaults without
// one). False, with the reason on standard error (missing, not a file,
// damaged and where), when it cannot be read; the state is then undeveloped.
bool LoadMonth(const std::string& name);

// A line of code page 437 bytes, as UTF-8 with a line end.
void PrintLine(std::FILE* out, const std::string& cp437);
