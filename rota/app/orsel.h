// The program: start-up, main screen and event loop. Never returns: the
// program ends through Exit (or, on the headless backend, unwinds to the
// runner with platform::ExitRequest).
#pragma once

#include "DATA/date.h"

int OrselMain(int argc, char** argv);

// Where the help and information texts are looked for after the working
// directory: the folder of the installed texts (set by the programs).
void SetTextFolder(const char* folder);

// The programs' choice of that folder: share/orsel under the prefix of the
// running executable (<prefix>/bin/orsel) when it holds the help text, else
// fallback (the source's texts, for a build tree); looked up when the first
// text is shown.
void SetTextFolderNearProgram(const char* fallback);

// The viewer on a help text, found in the working directory or else in the
// text folder.
void ShowText(const char* tit, const char* name);

// For tests: the date start-up takes as today in place of the system's.
void SetStartDate(date today);
