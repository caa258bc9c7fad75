#include "rota/core/shift_hours.h"

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

// A time at text[i]: hours, then optionally ':' or '.' and two digits of
// minutes. Gives the minutes after midnight and moves i past it, or -1.
int ReadTime(std::string_view text, std::size_t& i, int max_hour) {
  std::size_t p = i;
  if (p >= text.size() || !Digit(text[p])) return -1;
  int hours = text[p++] - '0';
  if (p < text.size() && Digit(text[p])) hours = hours * 10 + (text[p++] - '0');
  int minutes = 0;
  if (p + 2 < text.size() && (text[p] == ':' || text[p] == '.') && Digit(text[p + 1]) && Digit(text[p + 2])) {
    minutes = (text[p + 1] - '0') * 10 + (text[p + 2] - '0');
    p += 3;
  }
  if (p < text.size() && Digit(text[p])) return -1;
  if (hours > max_hour || minutes > 59 || (hours == 24 && minutes != 0)) return -1;
  i = p;
  return hours * 60 + minutes;
}

void SkipBlanks(std::string_view text, std::size_t& i) {
  while (i < text.size() && text[i] == ' ') ++i;
}

}  // namespace

bool FindTimeRange(std::string_view text, TimeRange* range) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (!Digit(text[at]) || (at > 0 && Digit(text[at - 1]))) continue;
    // Minutes are no start: "12:30" holds no time at "30".
    if (at >= 2 && (text[at - 1] == ':' || text[at - 1] == '.') && Digit(text[at - 2])) continue;
    std::size_t i = at;
    const int start = ReadTime(text, i, 23);
    if (start < 0) continue;
    SkipBlanks(text, i);
    if (i >= text.size() || text[i] != '-') continue;
    ++i;
    SkipBlanks(text, i);
    const int end = ReadTime(text, i, 24);
    if (end < 0 || end == start || (end == 1440 && start == 0)) continue;
    range->start = start;
    range->end = end > start ? end : end + 1440;
    return true;
  }
  return false;
}
