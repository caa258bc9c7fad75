// The folder's Assenze.txt as the window reads it: what it says that cannot
// stand (a line that cannot be read, a kind letter that clashes, a name that
// matches no worker) is shown in a window "Assenze", each with its line and
// the rule, when the folder's files are read and before a development.
#pragma once

#include <string>
#include <vector>

#include "rota/core/absences.h"
#include "rota/core/month.h"

// The lines that window shows for the book, in Italian (at most 41
// characters each; empty when all is well). unreadable: why the file could
// not be read (UnreadableAbsences).
std::vector<std::string> AbsenceNoticeLines(const AbsenceBook& book, const Month& month,
                                            const std::string& unreadable = {});
// Why the folder's Assenze.txt cannot be read, in Italian: what stands in
// its place (a folder, a pipe, a loop of links), or that it cannot be read.
std::string UnreadableAbsences();

// Reads the book for the month shown and shows what it says, if anything.
// A file that cannot be read gives an empty book; one with a blocking
// notice comes back as it is (the development leaves it out).
AbsenceBook FolderAbsences();
