/*
 * Builds the rules' short texts through a fixed buffer; longer text is cut, still terminated.
 */
#include "rota/core/rules/words.h"

#include <cstdarg>
#include <cstdio>

std::string Formatted(const char* fmt, ...) {
  char buf[160];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  return buf;
}

std::string HoursText(int minutes) {
  // Rounds to the nearest tenth in whole numbers: 470 minutes give 4730 / 60 = 78, "7,8".
  const int tenths = (minutes * 10 + 30) / 60;
  return Formatted("%d,%d", tenths / 10, tenths % 10);
}
