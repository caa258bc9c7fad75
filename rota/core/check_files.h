// The files the check and the year read beside a month: month files as
// values, with the letters and descriptions of the configuration given, the
// folder's absences file and its rules file.
#pragma once

#include <optional>
#include <string>

#include "platform/result.h"
#include "rota/core/absences.h"
#include "rota/core/check.h"
#include "rota/core/month.h"
#include "rota/core/team_rules.h"

// The file of the month before m, read as the continuation reads it (its
// own line 1 read past, row r for worker r), with m's shifts; none when
// there is no such file or it cannot be read.
std::optional<Month> MonthBefore(const Month& m);

// The folder's absences file; an empty book without one. why, when given,
// says why a file that is there could not be read (the book is then empty).
AbsenceBook FolderBook(std::string* why = nullptr);

// The folder's rules file; the defaults without one. why, when given, says
// why a file that is there could not be read (the defaults are then used).
TeamRules FolderRules(std::string* why = nullptr);

// The check of m with the month before it, the folder's absences file and
// its rules file; why_book and why_rules as above.
RotaCheck CheckInFolder(const Month& m, std::string* why_book = nullptr, std::string* why_rules = nullptr);
