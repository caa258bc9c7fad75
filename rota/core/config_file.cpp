/*
 * Reads and writes the team's configuration as plain text. Parse takes the values in the order
 * ConfigurationText writes them, so the two must change together. ReadConfiguration tells a
 * missing file, which is a normal answer, from one that cannot be read, which is a failure;
 * ConfiguredTeam gives a usable team either way, and OwnTeam turns the doubtful answers into
 * failures for callers that need the real one.
 */
#include "rota/core/config_file.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/dos.h"
#include "rota/core/file_kind.h"
#include "rota/core/text_reader.h"

namespace {

// The file's text laid over team; a damaged one leaves it as it was.
ConfigFound Parse(TextReader& in, Month& team) {
  // Numbers go into a copy, so that text met halfway through them leaves team untouched.
  Month read = team;
  int* const numbers[9] = {&read.workers,
                           &read.staffing.weekday[0],  &read.staffing.weekday[1],  &read.staffing.weekday[2],
                           &read.staffing.weekday[3],  &read.staffing.saturday[0], &read.staffing.saturday[1],
                           &read.staffing.saturday[2], &read.staffing.saturday[3]};
  int figures = 0;
  // The count is tested before reading, so nothing after the ninth number is consumed here.
  // Out-of-range values are pulled in, not refused: a worker count of 0 becomes 1.
  for (long long v; figures < 9 && in.Number(v); ++figures) {
    const long long lo = figures == 0 ? 1 : 0;
    const long long hi = figures == 0 ? MAXLAV : MAXFIG;
    *numbers[figures] = static_cast<int>(std::clamp(v, lo, hi));
  }
  // Fewer than nine numbers means damage if any character follows, and an early end if none does.
  if (unsigned char c; figures < 9 && in.Char(c)) return ConfigFound::Damaged;
  team = read;
  if (figures < 9) return ConfigFound::Early;
  for (int i = 0; i <= NSHIFT; ++i)
    if (!in.Char(team.shifts.letter[i])) break;
  in.SkipLine();
  std::string line;
  for (int i = 0; i <= NSHIFT; ++i) {
    if (!in.Line(line)) return ConfigFound::Whole;
    Field(team.shifts.desc[i], MAXDESC, line, 0, false);
  }
  // Runs to the count just read and clamped, which keeps r inside the rows. Names the file lacks
  // stay as team had them.
  for (int r = 0; r < team.workers; ++r) {
    if (!in.Line(line)) return ConfigFound::Whole;
    Field(team.row[r].nom, MAXNOM, line, 0, true);
  }
  return ConfigFound::Whole;
}

Failure Reason(const char* path, const std::string& why) { return Fail(std::string(path) + ": " + why); }

}  // namespace

Result<ConfigFound> ReadConfiguration(Month& team, const char* path) {
  Result<std::string> text = ReadText(path);
  if (!text) {
    // Asked before exists, so that a folder or a pipe is reported as such and cannot pass for a
    // missing file.
    if (const std::string what = NotAFile(path); !what.empty()) return Reason(path, what);
    if (!dos::exists(path)) return ConfigFound::None;
    return Reason(path, text.why());
  }
  TextReader in(std::move(*text));
  return Parse(in, team);
}

Status WriteConfiguration(const Month& m) {
  Status wrote = WriteText(CONFIG_FILE, ConfigurationText(m));
  if (!wrote) return Reason(CONFIG_FILE, wrote.why());
  return {};
}

std::string ConfigurationText(const Month& m) {
  const Staffing& s = m.staffing;
  const unsigned char* t = m.shifts.letter;
  std::string text;
  AppendPrintf(text, "%d %d %d %d %d %d %d %d %d\n%c %c %c %c %c\n", m.workers, s.weekday[0], s.weekday[1],
               s.weekday[2], s.weekday[3], s.saturday[0], s.saturday[1], s.saturday[2], s.saturday[3], t[0], t[1],
               t[2], t[3], t[4]);
  for (int i = 0; i <= NSHIFT; ++i) AppendPrintf(text, "%.21s\n", m.shifts.desc[i]);
  for (int r = 0; r < m.workers; ++r) AppendPrintf(text, "%-16.16s\n", m.row[r].nom);
  return text;
}

Month ConfiguredTeam(const char* path, Result<ConfigFound>* read) {
  Month team = DefaultTeam();
  Result<ConfigFound> said = ReadConfiguration(team, path);
  if (read) *read = std::move(said);
  return team;
}

Status OwnTeam(const Result<ConfigFound>& read, const char* path) {
  if (!read) return read.failure();
  // Early is refused here although Parse kept its numbers: the rest of the team would come from
  // the defaults.
  switch (*read) {
    case ConfigFound::None:
    case ConfigFound::Whole: return {};
    case ConfigFound::Early: return Reason(path, "it ends before the worker count and the eight figures");
    case ConfigFound::Damaged: return Reason(path, "damaged: text stands where the worker count or a figure belongs");
  }
  return {};
}
