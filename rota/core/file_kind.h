// What stands under a name where the program looks for one of its files,
// in words, for saying why it is not read (a folder, a pipe, a loop of
// symbolic links) rather than taking it for no file at all.
#pragma once

#include <string>

// Why nothing is read from name though something has it: "not a regular
// file but a folder" (a pipe, a device, a socket, a loop of symbolic
// links); empty for a normal file or nothing (a link that leads nowhere).
std::string NotAFile(const char* name);
// What has it in Italian (code page 437): "una cartella", "una pipe", ...;
// empty as above.
std::string NonUnFile(const char* name);
