// The optimiser's model of a month: workers x days x shifts, each cell a
// shift or off. Hard rules a roster must keep (allowed values and pins,
// limits on sums of cells, forbidden pairs of cells, runs, groups such as
// weekends) and soft
// ones it is weighed by (cover under and over each figure, wishes that a
// cell hold or not hold a value, spreads of a count across a group of
// workers). A month, its rules, absences and year become one (month_model.h);
// so does a benchmark instance. Nothing here knows a solver.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plan {

constexpr int OFF = -1;  // a cell with no shift
constexpr int ANY = -2;  // in a term or a wish: any shift, the day worked
constexpr int UNBOUNDED = 1 << 20;  // a limit's hi that bounds nothing

// A roster: the shift (or OFF) of every worker on every day.
struct Roster {
  int workers = 0, days = 0;
  std::vector<int> value;  // value[w * days + d]

  Roster() = default;
  Roster(int w, int d) : workers(w), days(d), value(static_cast<std::size_t>(w) * d, OFF) {}
  int& at(int w, int d) { return value[static_cast<std::size_t>(w) * days + d]; }
  int at(int w, int d) const { return value[static_cast<std::size_t>(w) * days + d]; }
  bool operator==(const Roster&) const = default;
};

// coef when the worker's cell that day holds shift (or, for ANY, a shift).
struct Term {
  int worker = 0, day = 0, shift = ANY, coef = 1;
};

// A hard bound on a sum of cells: lo <= constant + sum <= hi.
struct Limit {
  int worker = -1;  // whose it is, for the reason; -1 the team's
  std::vector<Term> terms;
  int constant = 0;  // what days outside the roster (the month before) add
  int lo = 0, hi = 0;
  std::string label;  // the rule as the planner wrote it: "giorni=14-16"
  std::string reach;  // what a term counts, for "ma solo 12 giorni senza assenze"
};

// A worker's runs: most days worked in a row, fewest worked and fewest off
// (0: no limit). A run that touches the roster's first day is counted with
// the days before when they are known, else taken as it is; one that
// touches the last day is taken as it is.
struct Runs {
  int max_work = 0, min_work = 0, min_off = 0;
};

// The days just before the roster, when known.
struct History {
  bool known = false;
  int worked = 0;  // days worked in a row up to the day before day 0
  int off = 0;     // days off in a row up to the day before day 0
  int last = OFF;  // the shift of the day before
  // An edge (an absence, or days not known) just before the run going on
  // at day 0, or among the days off going on at it: that run, or those
  // days off, are taken as they are. Days off without one that day 0 ends
  // are held to the fewest.
  bool work_edge = false, off_edge = false;
};

// Not both: the worker's cell of day1 holding shift1 and that of day2
// holding shift2 (ANY: any shift).
struct Pair {
  int worker = 0, day1 = 0, shift1 = ANY, day2 = 0, shift2 = ANY;
};

// At most high of the groups hold a term's shift (a weekend is worked when
// one of its days is).
struct Groups {
  int worker = -1;
  std::vector<std::vector<Term>> groups;
  int high = 0;
  std::string label;  // "fine settimana=2"
};

// What a soft term weighs against: each counted apart, in words and in
// the JSON.
enum class Part {
  Uncovered, Over, Request, Change, Continuity,
  SpreadNights, SpreadSaturdays, SpreadHolidays, SpreadWeekends, SpreadDays,
};

// When ScoreWords says a part.
enum class Said { Always, WhenNotZero, WhenWeighed, Never };

// A part as it is told: the Italian words of the window and standard error,
// the name the JSON gives its value, and what it counts as orsel-cli's
// manual page says it.
struct PartName {
  Part part;
  const char* json;
  const char* words;
  Said said;
  const char* manual;
};
inline constexpr PartName PART_NAMES[] = {
    {Part::Uncovered, "short", "scoperti", Said::Always, "workers missing from the figures, over the days and shifts"},
    {Part::Over, "over", "eccedenze", Said::WhenNotZero, "workers beyond the figures, over the days and shifts"},
    {Part::Request, "requests_refused", "richieste non accolte", Said::WhenWeighed,
     "requests of Assenze.txt not honoured"},
    {Part::Change, "cells_changed", "celle cambiate", Said::WhenWeighed, "cells changed from the month file re-planned"},
    {Part::Continuity, "unusual_shifts", "turni diversi dal solito", Said::Never,
     "shifts other than the worker's usual one of the month before"},
    {Part::SpreadNights, "spread_nights", "divario notti", Said::WhenNotZero,
     "the most minus the fewest nights over the year among the workers of a contract (the same days and hours), the "
     "largest over the contracts"},
    {Part::SpreadSaturdays, "spread_saturdays", "divario sabati", Said::WhenNotZero, "the same for Saturdays"},
    {Part::SpreadHolidays, "spread_holidays", "divario domeniche e feste", Said::WhenNotZero,
     "the same for Sundays and holidays worked"},
    {Part::SpreadWeekends, "spread_weekends", "divario fine settimana", Said::WhenNotZero,
     "the same for weekends worked"},
    {Part::SpreadDays, "spread_days", "divario giorni", Said::WhenNotZero, "the same for days worked"},
};
const PartName& NameOfPart(Part part);

// A figure of a day: need workers on shift; each one fewer costs under,
// each one more costs over.
struct Cover {
  int day = 0, shift = 0, need = 0, under = 0, over = 0;
};

// That the worker's cell of day holds shift (OFF, ANY or a shift), or, when
// want is false, that it does not; weight when it goes the other way.
struct Wish {
  int worker = 0, day = 0, shift = OFF;
  bool want = true;
  int weight = 1;
  Part part = Part::Request;
};

// weight times (the most minus the fewest) of a count across workers: for
// worker workers[i], base[i] (counted before) plus the terms counts[i].
struct Spread {
  Part part = Part::SpreadDays;  // what it counts, as it is told
  std::vector<int> workers;
  std::vector<int> base;
  std::vector<std::vector<Term>> counts;
  int weight = 1;
};

struct Model {
  int workers = 0, days = 0, shifts = 0;
  std::vector<std::string> worker_name;  // for the reasons
  std::vector<std::string> shift_name;   // letters
  std::vector<Runs> runs;                // one a worker
  std::vector<History> history;          // one a worker
  // Cells that split a run of work as the roster's ends do (an absence):
  // a run touching one, and days off holding one, are taken as they are.
  std::vector<uint8_t> edge;             // [w * days + d]
  std::vector<Pair> pairs;
  std::vector<Groups> groups;
  std::vector<Limit> limits;
  std::vector<Cover> cover;
  std::vector<Wish> wishes;
  std::vector<Spread> spreads;

  Model() = default;
  Model(int w, int d, int s);

  // Whether the cell may hold v (OFF or a shift).
  bool Allowed(int w, int d, int v) const { return allowed_[Cell(w, d) * (shifts + 1) + v + 1] != 0; }
  void Forbid(int w, int d, int v) { allowed_[Cell(w, d) * (shifts + 1) + v + 1] = 0; }
  // The cell holds v and nothing else, whatever was allowed before.
  void Pin(int w, int d, int v);
  bool Edge(int w, int d) const { return edge[Cell(w, d)] != 0; }
  std::size_t Cell(int w, int d) const { return static_cast<std::size_t>(w) * days + d; }

 private:
  std::vector<uint8_t> allowed_;  // [(w * days + d) * (shifts + 1) + v + 1]
};

// A hard rule a roster breaks, or one no roster can keep.
struct Break {
  int worker = -1, day = -1;  // -1: none in particular
  std::string why;            // Italian, for the window and standard error
};

// What a roster costs, part by part; total is what the solver minimises.
struct Score {
  long long total = 0;
  int uncovered = 0, over = 0;  // workers missing and in excess, summed over the figures
  int requests = 0;             // request wishes not met
  int changes = 0;              // cells changed from the published month
  std::vector<int> spread;      // the most minus the fewest, one a spread
  int continuity = 0;           // continuity wishes not met
  bool operator==(const Score&) const = default;
};

std::vector<Break> HardBreaks(const Model& m, const Roster& r);
Score Evaluate(const Model& m, const Roster& r);

struct PartValue {
  Part part;
  int value = 0;
  bool operator==(const PartValue&) const = default;
};
// The parts of s in the order of PART_NAMES: the figures, requests,
// changes and continuity always, a spread when the model has one, once
// however many groups it has (one a contract): their largest.
std::vector<PartValue> ScoreParts(const Model& m, const Score& s);
// "scoperti 0, eccedenze 1, richieste non accolte 2, divario notti 1": the
// parts each row's said tells of.
std::string ScoreWords(const Model& m, const Score& s);

// What no roster could keep, seen without a solver: a limit more than its
// cells can give ("Bianchi Anna: giorni=14-16 ma solo 12 giorni senza
// assenze"), a cell that may hold nothing. Empty when none is seen.
std::vector<Break> Impossible(const Model& m);

// Whether the cell's value meets a term's or wish's shift.
inline bool Holds(int value, int shift) { return shift == ANY ? value >= 0 : value == shift; }

}  // namespace plan
