// File helpers: a line read without its line end, an open with a retry
// question, and the file and PATH searches with the critical-error area
// saved around them (errors.h).
#pragma once

#include <cstdio>
#include <functional>

#include "platform/dos.h"

// Reads at most n - 1 characters of one line into s and drops its line
// feed. At the end of the file s keeps what it held. Gives s.
char* Fgets(char* s, int n, std::FILE* stream);

// Opens filename; on failure asks whether to retry, as often as the user
// wants. Null when the user gives up.
std::FILE* Fopen(const char* filename, const char* mode);

// Writes a whole file through write(filename), which opens, writes and
// closes it and gives 1 when all of it was written and closed. A failure the
// critical-error window reported is final: the user has answered it. Any
// other failure (a folder, pipe or device has the name, a read-only file, a
// refused rename) asks the retry question of Fopen, as often as the user
// wants. 1 when the file was written.
int Fsave(const char* filename, const std::function<int(const char*)>& write);

// 0 when a file matches, else non-zero.
int FindFirst(const char* pathname, dos::ffblk* ffblk, int attrib);
int FindNext(dos::ffblk* ffblk);

// The full path of file in the working directory or along PATH, or null.
// The result lives until the next search.
const char* SearchPath(const char* file);

// Gives fn (a buffer of at least 13 bytes) the extension ext, in capitals:
// at most 8 characters of the name before its first dot, then "." and ext.
// An extension longer than three characters is cut to three, so the result
// is always a DOS 8.3 name.
void ChangeExt(char* fn, const char* ext);
