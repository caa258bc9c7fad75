// The configuration "Orsel.Cfg": the worker count and the eight figures,
// the five letters, the five descriptions and the names, one a line.
#pragma once

#include "platform/result.h"
#include "rota/core/month.h"

inline constexpr char CONFIG_FILE[] = "Orsel.Cfg";

// Lays the configuration path (the folder's unless told) over team
// (DefaultTeam() for a start without one): the worker count taken into 1..100, each figure into 0..50, the
// letters, descriptions and the names of the first workers; what a file
// that ends early lacks keeps what team held, and month, year and cells
// are never touched. True when there was a file, false when there is none.
// Fails with the reason when a file is there but cannot be read or does not
// give the worker count and the eight figures (team then holds what could
// be read).
Result<bool> ReadConfiguration(Month& team, const char* path = CONFIG_FILE);
// The team the configuration path (the folder's unless told) gives:
// DefaultTeam() with the file laid over it as ReadConfiguration lays it,
// what a damaged file holds included. read, when given, receives what
// ReadConfiguration said.
Month ConfiguredTeam(const char* path = CONFIG_FILE, Result<bool>* read = nullptr);
// Writes the team of m: its worker count, figures, letters, descriptions
// and the names of its workers. Fails when the open, a write or the close
// failed (the old file then stays as it was).
Status WriteConfiguration(const Month& m);
