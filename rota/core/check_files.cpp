/*
 * Gathers from the folder what a check needs besides the month itself, then runs it. Each reader
 * falls back to no month, an empty book or default rules when its file is missing or unreadable,
 * so the check can still run.
 */
#include "rota/core/check_files.h"

#include <string>

#include "DATA/date.h"
#include "platform/dos.h"
#include "rota/core/month_file.h"

std::optional<Month> MonthBefore(const Month& m) {
  const date before = meseprec(m.First());
  char name[13];
  MeseFile(name, before.da_mon, before.da_year);
  if (!name[0] || !dos::exists(name)) return std::nullopt;
  Result<Month> read = ReadMonthFile(name, MonthHeading::Skipped);
  if (!read) return std::nullopt;
  read->month = before.da_mon;
  read->year = before.da_year;
  // Both months' cells must be read with the same letters, so the shifts read from the file are
  // replaced.
  read->shifts = m.shifts;
  return *read;
}

AbsenceBook FolderBook(std::string* why) {
  Result<AbsenceBook> book = AbsenceBook::Read(ABSENCE_FILE);
  if (book) return *book;
  // why is untouched on success, so a caller reusing the string must clear it first.
  if (why) *why = book.why();
  return AbsenceBook();
}

TeamRules FolderRules(std::string* why) {
  Result<TeamRules> rules = TeamRules::Read(RULES_FILE);
  if (rules) return *rules;
  if (why) *why = rules.why();
  return TeamRules();
}

RotaCheck CheckInFolder(const Month& m, std::string* why_book, std::string* why_rules) {
  const std::optional<Month> before = MonthBefore(m);
  const AbsenceBook book = FolderBook(why_book);
  const MonthLimits limits = FolderRules(why_rules).LimitsFor(m);
  return CheckMonth(m, before ? &*before : nullptr, &book, &limits);
}
