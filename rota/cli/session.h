// What every subcommand that works on the folder's files shares with the
// others: the locks of the folders it writes in, which the window takes
// too, and the end of standard output, whose failure is the command's
// failure.
#pragma once

#include <string>
#include <vector>

#include <CLI/CLI.hpp>

// Adds to sub the flag that lets it go on while the window is open.
void AddOpenWindowFlag(CLI::App* sub, bool& even_if_open);

// Takes for the rest of the process (and any program it becomes) the lock
// of each folder given ("." the folder of -C), one a folder. Another
// orsel-cli holding one is waited for a moment. False, with the reason on
// standard error ("Orsel è aperto in questa cartella", or "un altro
// orsel-cli sta scrivendo" when that one did not end), when another program
// holds one and even_if_open is not given. In each folder it had alone,
// saves that were cut off are finished first, each said on standard error,
// and the temporaries of writes killed long ago are removed.
bool HoldFolders(const std::vector<std::string>& dirs, bool even_if_open);
inline bool HoldFolder(bool even_if_open) { return HoldFolders({"."}, even_if_open); }

// The folder of a file named on the command line ("." for a bare name).
std::string FolderOf(const std::string& path);

// The end of a command that ended with code: what it printed is flushed,
// then the files it wrote (staged, platform/dos.h) take their names. When
// standard output could not take all that was written to it (a full disk,
// /dev/full), or the command failed, its files are dropped: nothing is
// written. Gives code, or EXIT_FAILED with the reason on standard error
// when the output or a file could not be written.
int EndOutput(int code);
