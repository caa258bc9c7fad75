// What stands under a name where the program looks for one of its files,
// in words, for saying why it is not read (a folder, a pipe, a loop of
// symbolic links) rather than taking it for no file at all.
#pragma once

#include <string>

// "a folder", "a pipe", ... for what has the name when that is not a normal
// file; empty for a normal file or nothing (a link that leads nowhere).
std::string NotAFile(const char* name);
// The same in Italian (code page 437): "una cartella", "una pipe", ...
std::string NonUnFile(const char* name);
