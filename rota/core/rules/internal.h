// The functions of the rules' rows, for the table (table.cpp); each group
// in its own file.
#pragma once

#include <string>
#include <vector>

#include "rota/core/rules/facts.h"
#include "rota/core/rules/rule.h"

namespace rules {

// staffing.cpp: the figures of staffed days, and Sundays and holidays
void FindShort(const MonthFacts& f, std::vector<Finding>& out);
// The Find functions of cells.cpp and contract.cpp add to out without clearing it, so one list can
// gather the findings of many rules.
void FindOver(const MonthFacts& f, std::vector<Finding>& out);
void FindHolidayWorked(const MonthFacts& f, std::vector<Finding>& out);
// A Say function makes the sentence of one finding. It gets the month too, since some sentences
// need a letter or a weekday the finding does not hold.
std::string SayShort(const Month& m, const Finding& f);
std::string SayOver(const Month& m, const Finding& f);
std::string SayHolidayWorked(const Month& m, const Finding& f);
// An Admits function answers for one shift on one day. They share one signature even where a rule
// ignores the day or the shift, so that they can be passed to the same templates.
bool AdmitsHolidayWorked(const MonthFacts& f, int r, int d, int s);

// saturday.cpp: a worked Saturday's free day
void FindSaturdayWithoutFreeDay(const MonthFacts& f, std::vector<Finding>& out);
// This rule has a finding, a sentence and a constraint but no Admits function, so a check made of
// the Admits functions alone says nothing of it.
std::string SaySaturdayWithoutFreeDay(const Month& m, const Finding& f);

// rest.cpp: hours between two shifts
void FindShortRest(const MonthFacts& f, std::vector<Finding>& out);
std::string SayShortRest(const Month& m, const Finding& f);
bool AdmitsShortRest(const MonthFacts& f, int r, int d, int s);

// runs.cpp: days worked in a row, and the free days between
void FindLongRun(const MonthFacts& f, std::vector<Finding>& out);
void FindShortRun(const MonthFacts& f, std::vector<Finding>& out);
void FindShortBreak(const MonthFacts& f, std::vector<Finding>& out);
std::string SayLongRun(const Month& m, const Finding& f);
std::string SayShortRun(const Month& m, const Finding& f);
std::string SayShortBreak(const Month& m, const Finding& f);
bool AdmitsLongRun(const MonthFacts& f, int r, int d, int s);
bool AdmitsShortRun(const MonthFacts& f, int r, int d, int s);
bool AdmitsShortBreak(const MonthFacts& f, int r, int d, int s);

// cells.cpp: what one cell may hold
void FindUnknownLetter(const MonthFacts& f, std::vector<Finding>& out);
// This and the two below look at worked cells only, and each on its own: one cell can give up to
// three findings.
void FindShiftNotAllowed(const MonthFacts& f, std::vector<Finding>& out);
void FindWeekdayNever(const MonthFacts& f, std::vector<Finding>& out);
void FindAbsentWorked(const MonthFacts& f, std::vector<Finding>& out);
// Takes the letter from the finding, while SayShiftNotAllowed and SayAbsentWorked read the worked
// one from the month's cell.
std::string SayUnknownLetter(const Month& m, const Finding& f);
std::string SayShiftNotAllowed(const Month& m, const Finding& f);
std::string SayWeekdayNever(const Month& m, const Finding& f);
std::string SayAbsentWorked(const Month& m, const Finding& f);
// Depends on the worker and the shift, not the day; the two below depend on the worker and the
// day, not the shift.
bool AdmitsShiftNotAllowed(const MonthFacts& f, int r, int d, int s);
bool AdmitsWeekdayNever(const MonthFacts& f, int r, int d, int s);
bool AdmitsAbsentWorked(const MonthFacts& f, int r, int d, int s);

// contract.cpp: a worker's counts in the month
void FindDaysOver(const MonthFacts& f, std::vector<Finding>& out);
// The three Under rules put their finding on the month's last day, the Over rules on the day the
// most was passed.
void FindDaysUnder(const MonthFacts& f, std::vector<Finding>& out);
// Both hour rules find nothing when no shift's description gives hours.
void FindHoursOver(const MonthFacts& f, std::vector<Finding>& out);
void FindHoursUnder(const MonthFacts& f, std::vector<Finding>& out);
void FindShiftOver(const MonthFacts& f, std::vector<Finding>& out);
void FindShiftUnder(const MonthFacts& f, std::vector<Finding>& out);
void FindWeekendsOver(const MonthFacts& f, std::vector<Finding>& out);
std::string SayDaysOver(const Month& m, const Finding& f);
std::string SayDaysUnder(const Month& m, const Finding& f);
std::string SayHoursOver(const Month& m, const Finding& f);
std::string SayHoursUnder(const Month& m, const Finding& f);
std::string SayShiftOver(const Month& m, const Finding& f);
std::string SayShiftUnder(const Month& m, const Finding& f);
std::string SayWeekendsOver(const Month& m, const Finding& f);
// Only the rules with a most have one: a shift more cannot take a count below its fewest. These
// four ask about a cell not yet worked, and read the counts MonthFacts keeps, so Changed must have
// been called for earlier edits.
bool AdmitsDaysOver(const MonthFacts& f, int r, int d, int s);
bool AdmitsHoursOver(const MonthFacts& f, int r, int d, int s);
bool AdmitsShiftOver(const MonthFacts& f, int r, int d, int s);
bool AdmitsWeekendsOver(const MonthFacts& f, int r, int d, int s);

// The rows' constraints for the optimiser, each with its rule's group.
void ConstrainHolidayWorked(const MonthFacts& f, ConstraintSink& sink);
// A rule's constraint must ask for the same thing its Find function reports, or the optimiser
// would give months that are then marked as broken. The staffing figures and unknown letters have
// no constrain function among these.
void ConstrainSaturdayWithoutFreeDay(const MonthFacts& f, ConstraintSink& sink);
void ConstrainShortRest(const MonthFacts& f, ConstraintSink& sink);
void ConstrainLongRun(const MonthFacts& f, ConstraintSink& sink);
void ConstrainShortRun(const MonthFacts& f, ConstraintSink& sink);
void ConstrainShortBreak(const MonthFacts& f, ConstraintSink& sink);
// This and the two below forbid single cells, using the same Admits functions as the findings, so
// a change to one of those changes both.
void ConstrainShiftNotAllowed(const MonthFacts& f, ConstraintSink& sink);
void ConstrainWeekdayNever(const MonthFacts& f, ConstraintSink& sink);
void ConstrainAbsentWorked(const MonthFacts& f, ConstraintSink& sink);
// The day, hour and shift rules each send a weighted count with one end open, and nothing for a
// worker without that limit.
void ConstrainDaysOver(const MonthFacts& f, ConstraintSink& sink);
void ConstrainDaysUnder(const MonthFacts& f, ConstraintSink& sink);
void ConstrainHoursOver(const MonthFacts& f, ConstraintSink& sink);
void ConstrainHoursUnder(const MonthFacts& f, ConstraintSink& sink);
void ConstrainShiftOver(const MonthFacts& f, ConstraintSink& sink);
void ConstrainShiftUnder(const MonthFacts& f, ConstraintSink& sink);
// Sent as groups rather than a count of days, since a weekend worked on both days counts once.
void ConstrainWeekendsOver(const MonthFacts& f, ConstraintSink& sink);

// A finding of row r on day d.
inline Finding Break(Rule rule, int d, int r, int value = 0, int needed = 0, int shift = -1) {
  // The braces follow the order of Finding's fields, where shift comes fourth, though it is the
  // last argument here.
  Finding f{rule, d, r, shift};
  f.value = value;
  f.needed = needed;
  return f;
}

}  // namespace rules
