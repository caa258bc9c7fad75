// General file dialogs: pick a file of an extension from a list, or type a
// name for saving. filename is a buffer of at least 13 bytes; the result is
// filename, holding the confirmed name, or empty after a cancel.
#pragma once

// The chooser of file_list.h with the names in byte order (sortfun).
char* LoadFile(const char* tit, char* filename, const char* ext);
// filename holds the proposed name on entry. The typed name gets the
// extension ext; a name already found in the working directory or along
// PATH is confirmed only after the overwrite question.
char* SaveFile(const char* tit, char* filename, const char* ext);
