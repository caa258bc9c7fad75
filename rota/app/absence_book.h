// The data folder's absences (Assenze.txt) as the window meets them: read
// afresh before each use, so that what a person wrote in an editor counts,
// and written at once after each change.
#pragma once

#include "rota/core/absences.h"

// The folder's book into book. False, after a message, when the file is
// there and cannot be read: then nothing may be written over it.
bool ReadFolderBook(AbsenceBook* book);
// The same, with a missing file's book made with its kind lines.
bool OpenFolderBook(AbsenceBook* book);
// A book without a file made with its kind lines; the kinds whose letter
// had to move are said.
void GiveKinds(AbsenceBook* book);
// Writes the book as every save is written; false when it was not (the
// user has been told).
bool SaveFolderBook(const AbsenceBook& book);

// Whether a worker's name can stand in a line of the file (no ';', no '#'
// in front); when not, says so.
bool NameFitsBook(const char* name);

// The worker's lines follow a rename, saved at once; nothing happens
// without a file or a line of that name. True when lines were renamed.
bool RenameInFolderBook(const char* from, const char* to);
