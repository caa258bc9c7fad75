// The file chooser window shared by LoadFile and the month-file chooser:
// every file of the working directory with extension ext, sorted by cmp,
// ten at a time, with a selection bar moved by keys, by a click on a row or
// by two arrow buttons, and a field that shows the selected name.
#pragma once

// A qsort comparison of two names of 13 bytes each.
using NameCompare = int (*)(const void*, const void*);

// tit is the window title, ext the extension without its dot, filename a
// buffer of at least 13 bytes. On Ok (the button or Enter) filename gets the
// selected name and is the result; on cancel, when no file matches (after a
// message saying so) or without memory for the list (after the memory
// message), filename and the result are empty.
char* ChooseFile(const char* tit, char* filename, const char* ext, NameCompare cmp);
