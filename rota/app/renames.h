// A rename and the configuration go together. A rename moves the worker's
// lines in Assenze.txt and Regole.txt at once; the configuration file holds the old name
// until it is saved. So a rename that moved lines offers to save the
// configuration, and while it is not saved the lines go back to the old
// name when the program ends or another configuration is loaded.
#pragma once

#include <string>

struct Rename {
  std::string from, to;  // code page 437
};

// After a rename that moved the worker's lines from `from` to `to`: asks
// "Salvare la configurazione ?", and keeps the rename for RenameBack when
// the configuration was not saved. The configuration saved there belongs
// to the rename's step, as the lines do.
void AfterRenamedLines(const char* from, const char* to);

// The configuration file now holds every name shown: nothing to give back.
void ConfigurationSaved();

// The lines of every rename the configuration does not hold go back to the
// old name, the last rename first. quiet: without a window (the program is
// ending from outside, nobody may answer).
void RenameBack(bool quiet = false);
