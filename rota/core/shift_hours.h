// The hours of a shift, read from its description: "Orario 8:00-12:00",
// "08.00-14.00", "Notte 22-6". The first place in the text that reads as
// start, dash, end is taken, where each time is one or two digits of hours,
// optionally followed by ':' or '.' and two digits of minutes, with no digit
// right before or after it and blanks allowed around the dash. Start hours
// run 0-23, end hours 0-24 (24 only as 24:00), minutes 00-59; equal start
// and end are no range. An end at or before the start is on the next day.
// Where the end of that range starts another ("Turno 2 - 22-6"), the one
// written without blanks around its dash is taken ("22-6"); when both are
// written alike the text reads two ways and holds no range.
#pragma once

#include <string_view>

struct TimeRange {
  int start = 0;  // minutes after midnight of the day
  int end = 0;    // minutes after midnight of the day; above 1440 on the next day
};

// False when the text holds no range.
bool FindTimeRange(std::string_view text, TimeRange* range);

