// The program: start-up, main screen and event loop. Never returns: the
// program ends through Exit (or, on the headless backend, unwinds to the
// runner with platform::ExitRequest).
#pragma once

int OrselMain(int argc, char** argv);

// Where the help and information texts are looked for after the working
// directory: the folder of the installed texts (set by the programs).
void SetTextFolder(const char* folder);
