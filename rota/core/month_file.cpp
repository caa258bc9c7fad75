/*
 * Turns a month file into a Month and back. ReadMonthFile loads the whole text and Parse walks it
 * in file order: heading, counts, worker rows, stopping at the first fault with its line number.
 * MonthFileText lays out the same columns that Parse cuts, so the two must change together.
 * MeseFile builds the file's name.
 */
#include "rota/core/month_file.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "rota/core/text_reader.h"

namespace {
bool In16(long long v) { return v >= -32768 && v <= 32767; }
bool InYears(long long v) { return v >= ANNO_MIN && v <= ANNO_MAX; }

Failure Damaged(int line, const char* why) { return Fail("damaged at line " + std::to_string(line) + ": " + why); }

Result<Month> Parse(TextReader& in, MonthHeading heading) {
  const bool read_heading = heading == MonthHeading::Read;
  Month m;
  m.shifts = DefaultShifts();
  m.developed = true;
  long long v[11];
  // Index in v of the worker count: 2 after a heading that was read, 0 when it was skipped. The
  // eight figures follow it, so v needs at most 11 places.
  int first = 0;
  if (read_heading) {
    if (!in.Number(v[0]) || !in.Number(v[1])) return Damaged(1, "the month and year are missing or not numbers");
    if (v[0] < 1 || v[0] > 12) return Damaged(1, "the month is not 1 to 12");
    if (!InYears(v[1])) return Damaged(1, "the year is not 1 to 9999");
    m.month = static_cast<int>(v[0]);
    m.year = static_cast<int>(v[1]);
    first = 2;
  } else {
    in.SkipLine();
  }
  for (int i = first; i < first + 9; ++i) {
    if (!in.Number(v[i])) return Damaged(2, "the worker count and eight figures are missing or not numbers");
    if (read_heading && !In16(v[i])) return Damaged(2, "a figure is out of range");
  }
  // Drops what is left of the figures' line, so the next Line call gets the first worker.
  in.SkipLine();
  const long long workers = v[first];
  if (workers < 1 || workers > MAXLAV) return Damaged(2, "the worker count is not 1 to 100");
  m.workers = static_cast<int>(workers);
  // Clamped while still long long, so a huge number cannot wrap in the cast: 60 becomes 50, -3
  // becomes 0.
  auto figure = [&](int i) { return static_cast<int>(std::clamp<long long>(v[first + 1 + i], 0, MAXFIG)); };
  for (int s = 0; s < NSHIFT; ++s) {
    m.staffing.weekday[s] = figure(s);
    m.staffing.saturday[s] = figure(NSHIFT + s);
  }
  std::string line;
  for (int r = 0; r < m.workers; ++r) {
    if (!in.Line(line)) return Damaged(3 + r, "the file ends before the last worker line");
    lav& w = m.row[r];
    Field(w.nom, MAXNOM, line, 0, true);
    Field(w.tur, MAXGIO, line, MAXNOM + 1, false);
    // A line cut short, say by lost trailing blanks, still gives 31 cells: the missing ones become
    // VUOTO.
    for (std::size_t n = std::strlen(w.tur); n < MAXGIO; ++n) w.tur[n] = VUOTO;
    w.tur[MAXGIO] = '\0';
  }
  return m;
}
}  // namespace

Result<Month> ReadMonthFile(const char* fg, MonthHeading heading) {
  Result<std::string> text = ReadText(fg, true);
  if (!text) return text.failure();
  TextReader in(std::move(*text));
  return Parse(in, heading);
}

Status WriteMonthFile(const char* fg, const Month& m) {
  if (!InYears(m.year)) return Fail("the year " + std::to_string(m.year) + " is out of range for a month file");
  return WriteText(fg, MonthFileText(m));
}

std::string MonthFileText(const Month& m) {
  const Staffing& s = m.staffing;
  std::string text;
  AppendPrintf(text, "%d %d\n%d %d %d %d %d %d %d %d %d\n", m.month, m.year, m.workers, s.weekday[0], s.weekday[1],
               s.weekday[2], s.weekday[3], s.saturday[0], s.saturday[1], s.saturday[2], s.saturday[3]);
  // Width and precision together pad and cut, so the cells start at column 17, where Parse looks
  // for them.
  for (int r = 0; r < m.workers; ++r) AppendPrintf(text, "%-16.16s %-31.31s\n", m.row[r].nom, m.row[r].tur);
  return text;
}

char* MeseFile(char* s, unsigned char m, int a) {
  // Tested before stm is indexed; it also bounds the length, at most 11 characters and the
  // terminator.
  if (m < 1 || m > 12 || !InYears(a)) {
    s[0] = '\0';
    return s;
  }
  std::snprintf(s, 13, "%.3s%d.ORS", stm[m - 1], a);
  return s;
}
