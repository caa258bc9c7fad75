// The files the check and the year read beside a month: month files as
// values, with the letters and descriptions of the configuration given.
#pragma once

#include <optional>

#include "platform/result.h"
#include "rota/core/month.h"

// The month file name (its line 1 giving month and year) as a developed
// month with these shifts; the failure says why ("damaged at line 3: ...").
Result<Month> ReadMonthFile(const char* name, const Shifts& shifts);

// The file of the month before m, read as the continuation reads it (its
// own line 1 read past, row r for worker r), with m's shifts; none when
// there is no such file or it cannot be read.
std::optional<Month> MonthBefore(const Month& m);
