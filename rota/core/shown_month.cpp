/*
 * Keeps the one month on show, which lives in shown_month, and is the way in and out of it.
 * Readers get copies, so changing one alters nothing until it is handed back through a setter,
 * ShowMonth or ShowTeam. Loading and developing build a whole month first and then show it.
 */
#include "rota/core/shown_month.h"

#include <algorithm>
#include <cstring>

#include "rota/core/generation.h"
#include "rota/core/month_file.h"
#include "rota/core/state.h"

namespace {

constexpr Month& shown = shown_month.month;

// With no workers, or too many, nothing is touched. A damaged file met while reading the previous
// month does not stop the development; it is handed back to the caller.
DamagedFile DevelopShown(int cond, const AbsenceBook* book) {
  if (shown.workers < 1 || shown.workers > MAXLAV) return {};
  // Copied before DelTab, as Develop works from this copy and not from the tables on show.
  const Month before = MonthShown();
  const PreviousMonth read = ReadPreviousMonth(before.month, before.year);
  const std::optional<Month>& previous = read.month;
  DelTab();
  // The rotation orders held start the run; the run leaves its tables there.
  ShowMonth(Develop(before, cond, previous ? &*previous : nullptr, book, &shown_month.work));
  return read.damaged;
}

}  // namespace

Staffing StaffingShown() { return shown.staffing; }

Shifts ShiftsShown() {
  Shifts s = shown.shifts;
  for (char* d : s.desc) d[MAXDESC] = '\0';
  return s;
}

void SetStaffingShown(const Staffing& s) {
  shown.staffing = s;
  SommaTotali();
}

void SetShiftsShown(const Shifts& s) { shown.shifts = s; }

date DayShown(int d) { return shown.Day(d); }

// Rows past the worker count come out blank, so leftovers in them never reach a file or a
// development; TeamShown gives them as they stand.
Month MonthShown() {
  Month m = shown;
  m.workers = std::clamp(m.workers, 0, MAXLAV);
  std::fill(m.row + m.workers, m.row + MAXLAV, lav{});
  return m;
}

Month TeamShown() { return shown; }

void ShowMonth(const Month& m) {
  shown.month = m.month;
  shown.year = m.year;
  shown.workers = std::clamp(m.workers, 0, MAXLAV);
  SetStaffingShown(m.staffing);
  SetShiftsShown(m.shifts);
  std::copy(m.row, m.row + shown.workers, shown.row);
  shown.developed = m.developed;
}

void ShowTeam(const Month& m) {
  shown.workers = std::clamp(m.workers, 0, MAXLAV);
  SetStaffingShown(m.staffing);
  SetShiftsShown(m.shifts);
  // Names alone are copied, for all MAXLAV rows, even those past the count.
  for (int r = 0; r < MAXLAV; ++r) std::memcpy(shown.row[r].nom, m.row[r].nom, sizeof shown.row[r].nom);
}

Status LoadMonthFile(const char* fg) {
  Result<Month> m = ReadMonthFile(fg);
  if (!m) return m.failure();
  // The shifts and the developed mark stay those on show, whatever the file gave.
  m->shifts = ShiftsShown();
  m->developed = MonthShown().developed;
  ShowMonth(*m);
  return {};
}

int LeggiFile(const char* fg) { return LoadMonthFile(fg) ? 1 : 0; }

int ScriviFile(const char* fg) { return WriteMonthFile(fg, MonthShown()) ? 1 : 0; }

Result<ConfigFound> LoadConfiguration(const char* path) {
  Result<ConfigFound> read = ConfigFound::None;
  const Month team = ConfiguredTeam(path, &read);
  DelTab();
  ShowTeam(team);
  return read;
}

void LoadOptions(const char* path) { (void)LoadConfiguration(path); }

int SaveOptions() { return WriteConfiguration(MonthShown()) ? 1 : 0; }

void Sviluppa(int cond) { DevelopShown(cond, nullptr); }

DamagedFile Sviluppa(int cond, const AbsenceBook& book) { return DevelopShown(cond, &book); }
