// A worked Saturday's free day, as the rule sees it and as Copri gives it.
#pragma once

#include "rota/core/rules/facts.h"

// Row r has the free day in the Monday to Friday before Saturday d (days
// of the month before included), or may have: a weekday not known (before
// the month, without the month before) counts as free, so the rule is not
// judged on a Saturday whose free day may lie there.
bool HasFreeDayForSaturday(const MonthFacts& f, int r, int d);

// The day Copri frees for row r working Saturday d: the first blank
// weekday (not a holiday) from that Monday to Friday within the month, or 0.
int FreeDayForSaturday(const MonthFacts& f, int r, int d);
