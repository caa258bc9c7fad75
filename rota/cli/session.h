// What every subcommand that works on the folder's files shares with the
// others: the folder's lock, which the window takes too, and the end of
// standard output, whose failure is the command's failure.
#pragma once

#include <string>

#include <CLI/CLI.hpp>

// Adds to sub the flag that lets it go on while the window is open.
void AddOpenWindowFlag(CLI::App* sub, bool& even_if_open);

// Takes the folder's lock for the rest of the process (and any program it
// becomes): false, with the reason on standard error, when a window holds
// it and even_if_open is not given. When nothing else held it, saves that
// were cut off are finished first, each said on standard error.
bool HoldFolder(bool even_if_open);

// code, or EXIT_FAILED with the reason on standard error when standard
// output could not take all that was written to it (a full disk, /dev/full).
int EndOutput(int code);
