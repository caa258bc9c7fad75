// The folder's absences file as the subcommands read it.
#pragma once

#include <string>

#include "rota/core/absences.h"
#include "rota/core/month.h"

// Tells on standard error what the book says that cannot stand for the
// month's shifts and workers, each with its line ("orsel-cli: Assenze.txt:
// line 3: ..."); with only_line, what it says of that line alone. False
// when its absences cannot be applied.
bool TellAbsences(const AbsenceBook& book, const Month& month, int only_line = 0);

// Reads Assenze.txt into book and tells it. False when the file cannot be
// read (book then empty) or its absences cannot be applied.
bool ReadAbsences(const Month& month, AbsenceBook* book);

// "Mario Rossi      03/02/2027 05/02/2027 F Ferie" as UTF-8; "richiesta"
// after a request's description.
std::string AbsenceLine(const AbsenceBook& book, const Absence& a);
