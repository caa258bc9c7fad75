// Keeping the bytes of a month file that cannot be read before a save
// replaces them: they go whole to the .BAK beside it.
#pragma once

#include <string>

#include "platform/result.h"

// fn ("Dic2026.ORS") with the extension BAK ("Dic2026.BAK").
std::string BackupName(const char* fn);

// A month file that is there but does not read as one.
bool MonthFileUnreadable(const char* fn);

// Writes the bytes of from, whole, as to (through the crash-safe writer).
// Fails with the reason when from cannot be read whole or to not written.
Status CopyWhole(const char* from, const char* to);
