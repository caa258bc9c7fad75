// The month-file chooser of the "Carica" command.
#pragma once

// Lists the files *.ext sorted by year and month; filename (13 bytes at
// least) gets the chosen name, or "" on cancel or when none exists.
char* LoadFile2(const char* tit, char* filename, const char* ext);
int sortfil(const void* a, const void* b);  // for qsort over 13-byte names
