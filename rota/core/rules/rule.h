// The rules a month is held to, one row each in one table (table.cpp): its
// name in the JSON, its Italian text, whether the optimiser may ever break
// it, the function that finds its breaks in a month, the words of one
// break, Copri's test of a substitute and how it becomes the optimiser's
// constraints. The check, Copri, the exports' counts and the optimiser read
// these rows; nothing else restates a rule. A rule is one row and its
// functions, in the file of its group (staffing, saturday, rest, runs,
// contract, cells).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "rota/core/month.h"

// In the order a day's findings of one worker are listed.
enum class Rule : unsigned char {
  Short,                   // a shift of a staffed day has fewer workers than its figure
  Over,                    // more workers than its figure
  HolidayWorked,           // a shift on a Sunday or holiday that the figures do not ask for
  SaturdayWithoutFreeDay,  // a Saturday worked, no free day Monday to Friday of its week
  ShortRest,               // too few hours between the end of a shift and the start of the next
  LongRun,                 // too many days in a row with a shift
  UnknownLetter,           // a cell holding no letter the month knows
  ShiftNotAllowed,         // a shift the worker may not do
  WeekdayNever,            // a shift on a weekday the worker never works
  AbsentWorked,            // a shift on a day of the worker's absence
  DaysOver,                // more days worked in the month than the worker's most
  DaysUnder,               // fewer than the worker's fewest
  HoursOver,               // more hours in the month than the worker's most
  HoursUnder,              // fewer than the worker's fewest
  ShiftOver,               // more of one shift in the month than the worker's most of it
  ShiftUnder,              // fewer than the worker's fewest of it
  ShortRun,                // a run of days worked shorter than the fewest in a row
  ShortBreak,              // too few free days in a row between two runs
  WeekendsOver,            // more weekends worked than the worker's most
};
inline constexpr int NRULES = static_cast<int>(Rule::WeekendsOver) + 1;

struct Finding {
  Rule rule = Rule::Short;
  int day = 0;     // 1..31: the day it shows on (a month's count: the day it passed its most, or the last day)
  int row = -1;    // 0-based worker; -1 for a short or over shift
  int shift = -1;  // 0..3 for a finding of one shift (short, over, a shift not allowed or counted), else -1
  // Short and over: workers on the shift and its figure, and the workers
  // away that day. Short rest: the minutes between the shifts. Runs and
  // breaks: their days, the previous month's included. Counts over or
  // under: the count and its limit (hours in minutes).
  int value = 0, needed = 0, away = 0;
  unsigned char letter = 0;  // the cell's letter
};

class MonthFacts;
class ConstraintSink;

struct RuleRow {
  Rule rule;
  const char* name;  // in the JSON: "short_rest"
  const char* text;  // Italian, code page 437: what the rule asks ("riposo tra due turni")
  bool hard;         // the optimiser never breaks it; the others it weighs
  // Appends the rule's breaks in the month to out, in any order.
  void (*find)(const MonthFacts& facts, std::vector<Finding>& out);
  // The finding's own words (code page 437), after its day and worker: "riposo di 8h".
  std::string (*say)(const Month& m, const Finding& f);
  // Copri: whether row may take shift on day of the month as it stands
  // without breaking the rule; null for a rule Copri does not hold to.
  bool (*admits)(const MonthFacts& facts, int row, int day, int shift);
  // The optimiser: the rule as constraints on the month's cells; null until
  // the model takes it.
  void (*constrain)(const MonthFacts& facts, ConstraintSink& sink);
};

// Every row, in the order of Rule.
std::span<const RuleRow> RuleRows();
const RuleRow& RowOf(Rule rule);
const char* RuleName(Rule rule);  // "short_rest"
