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

// A range written at text[at]: start, dash, end. Gives where it ends (0
// when there is none) and whether blanks stand around its dash.
std::size_t RangeAt(std::string_view text, std::size_t at, TimeRange* range, bool* spaced) {
  if (!Digit(text[at]) || (at > 0 && Digit(text[at - 1]))) return 0;
  // Minutes are no start: "12:30" holds no time at "30".
  if (at >= 2 && (text[at - 1] == ':' || text[at - 1] == '.') && Digit(text[at - 2])) return 0;
  std::size_t i = at;
  const int start = ReadTime(text, i, 23);
  if (start < 0) return 0;
  const std::size_t before = i;
  SkipBlanks(text, i);
  if (i >= text.size() || text[i] != '-') return 0;
  *spaced = i != before;
  ++i;
  const std::size_t after = i;
  SkipBlanks(text, i);
  *spaced = *spaced || i != after;
  const int end = ReadTime(text, i, 24);
  if (end < 0 || end == start || (end == 1440 && start == 0)) return 0;
  range->start = start;
  range->end = end > start ? end : end + 1440;
  return i;
}

// Where the time that ends a range at text[from..end) begins.
std::size_t LastTime(std::string_view text, std::size_t end) {
  std::size_t p = end;
  while (p > 0 && (Digit(text[p - 1]) || text[p - 1] == ':' || text[p - 1] == '.')) --p;
  return p;
}

}  // namespace

bool FindTimeRange(std::string_view text, TimeRange* range) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    TimeRange first;
    bool spaced = false;
    const std::size_t end = RangeAt(text, at, &first, &spaced);
    if (end == 0) continue;
    // "2 - 22-6": its end starts another range, so the text reads two ways.
    // The one written tight stands as the range; two alike are no range.
    TimeRange second;
    bool second_spaced = false;
    if (RangeAt(text, LastTime(text, end), &second, &second_spaced) == 0) {
      *range = first;
      return true;
    }
    if (spaced == second_spaced) return false;
    *range = spaced ? second : first;
    return true;
  }
  return false;
}
