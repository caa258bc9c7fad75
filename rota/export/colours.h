// The colours the chart and the sheet share, as 0xRRGGBB: light fills for
// the shifts, and the screen's day colours (Saturdays yellow, Sundays and
// holidays red) made light enough to print under text.
#pragma once

#include <cstdint>

#include "DATA/date.h"
#include "rota/export/month_view.h"

namespace rota_export {

// Shifts A-D, then the free day.
constexpr uint32_t SHIFT_FILL[NSHIFT + 1] = {0xC9DDF2, 0xCFE8C6, 0xFADDBE, 0xE3D2EE, 0xE4E4E4};
// The kinds of absence, in the book's order (the seventh takes the first's again).
constexpr uint32_t ABSENCE_FILL[] = {0xF8CCE4, 0xC4ECE6, 0xE6D8C3, 0xD9D9F7, 0xE2F0B6, 0xF6DCCB};
constexpr uint32_t AbsenceFill(int k) { return ABSENCE_FILL[k % (sizeof ABSENCE_FILL / sizeof ABSENCE_FILL[0])]; }
constexpr uint32_t SATURDAY_FILL = 0xFFF2B3;   // a Saturday's column
constexpr uint32_t HOLIDAY_FILL = 0xF7CFCF;    // a Sunday's or holiday's column
constexpr uint32_t SATURDAY_HEAD = 0xFFD83D;   // a Saturday's day number and weekday
constexpr uint32_t HOLIDAY_HEAD = 0xE06060;    // a Sunday's or holiday's
constexpr uint32_t HOLIDAY_TEXT = 0xA00000;    // red text, as the screen's
constexpr uint32_t SHORT_FILL = 0xE53935;      // a day short of its figure
constexpr uint32_t OVER_FILL = 0xFFB74D;       // a day over it
constexpr uint32_t RULE = 0x9E9E9E;            // grid lines
constexpr uint32_t INK = 0x202020;             // text

// The column fill of a day of that kind; weekdays have none (0xFFFFFF).
constexpr uint32_t DayFill(DayKind k) {
  return k == DayKind::Saturday ? SATURDAY_FILL : k == DayKind::Holiday ? HOLIDAY_FILL : 0xFFFFFF;
}

}  // namespace rota_export
