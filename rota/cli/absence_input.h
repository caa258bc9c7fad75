// The folder's absences file as the subcommands read it.
#pragma once

#include "rota/core/absences.h"
#include "rota/core/month.h"

// Reads Assenze.txt into book and tells on standard error what it says that
// cannot stand for the month's shifts and workers, each with its line
// ("orsel-cli: Assenze.txt: line 3: ..."). False when the file cannot be
// read (book then empty) or its absences cannot be applied.
bool ReadAbsences(const Month& month, AbsenceBook* book);
