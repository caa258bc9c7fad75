// The configuration "Orsel.Cfg": the worker count and the eight figures,
// the five letters, the five descriptions and the names, one a line.
#pragma once

#include "platform/result.h"

inline constexpr char CONFIG_FILE[] = "Orsel.Cfg";

// Sets the defaults, clears the table, lays the file path (the folder's
// configuration unless told) over the defaults when there is one, and
// computes the totals. A worker count is taken into
// 1..100 and each figure into 0..50; a file that ends early keeps the
// defaults of what it lacks.
void LoadOptions(const char* path = CONFIG_FILE);
// LoadOptions, saying what it found: whether there was a file, or, with the
// state as LoadOptions leaves it, why one that is there could not be read
// or does not give the worker count and the eight figures (the team is
// then the defaults').
Result<bool> LoadConfiguration(const char* path = CONFIG_FILE);
// Writes the current values; 1 when the file was written whole, 0 when the
// open, a write or the close failed (the old file then stays as it was).
int SaveOptions();
