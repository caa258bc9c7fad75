// The hours a shift's description gives.
#include <gtest/gtest.h>

#include "rota/core/shift_hours.h"

namespace {

TEST(TimeRange, ReadsTheHoursOfADescription) {
  const struct {
    const char* text;
    int start, end;  // minutes; -1: no range
  } cases[] = {
      {"Orario  8:00-12:00", 8 * 60, 12 * 60},
      {"08.00-14.00", 8 * 60, 14 * 60},
      {"Notte 22-6", 22 * 60, 30 * 60},          // ends the next morning
      {"Pomeriggio 14:30 - 22", 14 * 60 + 30, 22 * 60},
      {"Serale 18-24", 18 * 60, 24 * 60},        // ends at midnight
      {"0-8", 0, 8 * 60},
      {"Turno prolungato", -1, -1},
      {"Giorno Libero", -1, -1},
      {"Turno 8-8", -1, -1},                    // no length
      {"25-26", -1, -1},                        // no such hours
      {"8:75-12", -1, -1},
      {"Sala 101-2", -1, -1},                   // a number, not hours
      {"Uscita 12:30", -1, -1},                 // one time only
      {"Ore 8:00-12:00 e 14-18", 8 * 60, 12 * 60},  // the first range
      {"24-8", -1, -1},
      {"Turno 2 - 22-6", 22 * 60, 30 * 60},     // the range written as one
      {"Turno 2-22 - 6", 2 * 60, 22 * 60},
      {"Turno 2-22-6", -1, -1},                 // reads two ways: all day
      {"Turno 2 - 8 - 14", -1, -1},
      {"Sala 3 - 8:00-14:00", 8 * 60, 14 * 60},
  };
  for (const auto& c : cases) {
    TimeRange r;
    const bool found = FindTimeRange(c.text, &r);
    EXPECT_EQ(found, c.start >= 0) << c.text;
    if (found && c.start >= 0) {
      EXPECT_EQ(r.start, c.start) << c.text;
      EXPECT_EQ(r.end, c.end) << c.text;
    }
  }
}

}  // namespace
