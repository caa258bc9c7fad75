// The configuration "Orsel.Cfg": the worker count and the eight figures,
// the five letters, the five descriptions and the names, one a line.
#pragma once

#include <string>

#include "platform/result.h"
#include "rota/core/month.h"

inline constexpr char CONFIG_FILE[] = "Orsel.Cfg";

// What a configuration file gave.
enum class ConfigFound {
  None,     // there is no file
  Whole,    // it begins with the worker count and the eight figures
  Early,    // it ends before them: the numbers it has are taken
  Damaged,  // text stands where one of them belongs: nothing of it is taken
};

// Lays the configuration path (the folder's unless told) over team
// (DefaultTeam() for a start without one): the worker count taken into
// 1..100, each figure into 0..50, the letters, descriptions and the names
// of the first workers; what a file that ends early lacks keeps what team
// held, a damaged file leaves team as it was, and month, year and cells
// are never touched. Fails with the reason when a file is there but cannot
// be read.
Result<ConfigFound> ReadConfiguration(Month& team, const char* path = CONFIG_FILE);
// The team the configuration path (the folder's unless told) gives:
// DefaultTeam() with the file laid over it as ReadConfiguration lays it.
// read, when given, receives what ReadConfiguration said.
Month ConfiguredTeam(const char* path = CONFIG_FILE, Result<ConfigFound>* read = nullptr);
// A reading as the folder's own team, for those that must not work with
// another (a development written to its month file): fails with the reason
// when the file could not be read, is damaged or ends before the worker
// count and the eight figures; no file passes.
Status OwnTeam(const Result<ConfigFound>& read, const char* path = CONFIG_FILE);
// The team of m as the lines of a configuration, each ended by "\n": its
// worker count, figures, letters, descriptions and the names of its workers.
std::string ConfigurationText(const Month& m);
// Writes the team of m: its worker count, figures, letters, descriptions
// and the names of its workers. Fails when the open, a write or the close
// failed (the old file then stays as it was).
Status WriteConfiguration(const Month& m);
