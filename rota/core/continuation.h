// Continuation of the rotation from the previous month's file (or the one of
// the month before it): fills the previous-month columns of TT and reorders
// TL and TS so the new month starts after the last workers of the old one.
#pragma once

#include <string>

// Run with TL and TS holding 0..NT-1 and TT blank. 1 when a file was used;
// 0 when none could be used, and then nothing is changed.
int Continua();

// A file the continuation found but could not use.
struct DamagedFile {
  std::string name;  // "Dic2026.ORS"; empty when there is no such file
  std::string why;   // "damaged at line 3: ..."
};

// The file the continuation of month/year would read, when it is there but
// does not read as a month file: the development then starts the rotation
// afresh, and the user is told.
DamagedFile DamagedPrevious(unsigned char month, int year);
