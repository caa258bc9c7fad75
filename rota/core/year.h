// The year at a glance: for every worker of a year's month files, the days
// of each shift, free days, Saturdays, weekends, Sundays and holidays
// worked, absences by kind, hours and the check's findings (each rule's
// too, with the limits of Regole.txt), month by month and in total, with
// the spread and who has the most and the fewest. A worker is a name: one
// missing from some months is counted for the months it has.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rota/core/absences.h"
#include "rota/core/check.h"
#include "rota/core/month.h"
#include "rota/core/team_rules.h"

// What one worker did in a month, or summed over the months.
struct YearCounts {
  int shifts[NSHIFT] = {};
  int free_days = 0;
  int saturdays = 0;
  int weekends = 0;
  int holidays_worked = 0;
  int working_days = 0;
  int longest_run = 0;  // the longest inside one month
  int minutes = 0;
  bool has_hours = false;
  int absences[256] = {};  // by kind letter
  int findings = 0;        // of rules other than short and over
  int broken[NRULES] = {};  // of them, each rule's

  void Add(const YearCounts& o);
  void Add(const WorkerCheck& w);
};

struct YearWorker {
  std::string name;  // code page 437, without blanks at the ends
  bool in[12] = {};  // the month's file has the name
  YearCounts month[12];
  YearCounts total;
};

// A month file of the year that could not be read: left out, and said.
struct DamagedMonth {
  int month = 0;     // 1..12
  std::string file;  // "Mar2026.ORS"
  std::string why;   // "damaged at line 3: ..."
};

struct YearSummary {
  int year = 0;
  bool found[12] = {};  // the month's file was read
  std::vector<DamagedMonth> damaged;
  std::string book_why;  // why the folder's Assenze.txt, which is there, was not read
  Shifts shifts;                   // the letters and descriptions counted with
  bool active[NSHIFT] = {};        // some month has a figure for the shift
  unsigned char kinds[256] = {};   // the absence kinds known: 1 absence, 2 request
  std::vector<YearWorker> workers;  // in the order they first appear
};

// The summary of the months given (month m at months[m-1]; none where the
// year has no file), the one before January (none without its file), the
// book and the team's rules (null: a team without Regole.txt). Undeveloped
// months count nothing.
YearSummary SummariseYear(int year, const std::optional<Month> (&months)[12], const std::optional<Month>& before,
                          const AbsenceBook& book, const TeamRules* rules = nullptr);

// The year's month files of the working folder, with these shifts, the
// month before January and the folder's absences and rules files; a file
// that cannot be read is listed in damaged and left out.
YearSummary ReadYear(int year, const Shifts& shifts);

// The most and the fewest of a count (check.h's Count) over the workers'
// totals.
Extremes YearExtremesOf(const YearSummary& y, int count);

// A shift some worker has in the year, or one with a figure: a column.
bool YearShiftShown(const YearSummary& y, int s);

// The year as text for the viewer ("Anno 2026"), lines of at most
// CHECK_WIDTH code page 437 characters.
std::vector<std::string> YearLines(const YearSummary& y);

// The year as one JSON object (UTF-8).
std::string YearJson(const YearSummary& y);
