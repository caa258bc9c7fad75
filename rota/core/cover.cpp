/*
 * Replaces absent workers in a developed month and words the outcome. Covering works on its own
 * copy of the month, day by day and row by row, and each change goes through Put, so that the
 * facts the rules consult follow the cells. Later choices therefore see earlier ones: a
 * substitute's extra day counts when the next shift is handed out. Run records every changed cell
 * as a CoverChange, from which CoverLines and CoverChangeText later build their text without
 * looking at the book again.
 */
#include "rota/core/cover.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "rota/core/rules/facts.h"
#include "rota/core/rules/rule.h"
#include "rota/core/rules/saturday.h"

namespace {

class Covering {
 public:
  Covering(const Month& m, const AbsenceBook& book, const Absence* only, const Month* previous,
           const MonthLimits* limits)
      : m_(m), only_(only), facts_(m_, previous, &book, limits) {}

  CoverResult Run() {
    CoverResult out;
    for (int d = 1; d <= facts_.days(); ++d) {
      if (!facts_.Staffed(d)) continue;
      for (int r = 0; r < facts_.workers(); ++r) {
        if (!facts_.Away(r, d) || !InScope(r, d)) continue;
        const unsigned char letter = facts_.Booked(r, d);
        const char was = Cell(r, d);
        const int s = m_.shifts.ShiftOf(was);
        // Only a shift, a blank or the free day gives way to the absence. Skipping a cell that
        // already holds the letter also means a second run does not report it again.
        if (s < 0 && was != VUOTO && !m_.shifts.IsFree(was)) continue;  // the letter already, or a mark of its own
        CoverChange c{d, r, letter, static_cast<unsigned char>(was), s >= 0};
        Put(r, d, static_cast<char>(letter));
        if (s >= 0) {
          // The absence letter is already in the cell, so the rules judge candidates against the
          // month without this worker's shift.
          c.substitute = Substitute(d, s);
          if (c.substitute >= 0) {
            Put(c.substitute, d, was);
            ++out.covered;
            if (Earns(d)) {
              c.free_day = FreeDayForSaturday(facts_, c.substitute, d);
              if (c.free_day) Put(c.substitute, c.free_day, static_cast<char>(m_.shifts.letter[FREE]));
              // Asked after the free day has been entered, so a day just given counts, as does one
              // the substitute had before.
              c.saturday_unfree = !HasFreeDayForSaturday(facts_, c.substitute, d);
              out.saturdays_unfree += c.saturday_unfree;
            }
          } else {
            ++out.uncovered;
          }
        }
        out.changes.push_back(c);
      }
    }
    out.month = m_;
    return out;
  }

 private:
  char& Cell(int r, int d) { return m_.row[r].tur[d - 1]; }

  bool InScope(int r, int d) const {
    // Both ends of the absence are included: one from the 3rd to the 5th covers three days.
    return only_ == nullptr || (only_->name == m_.row[r].nom && confdate(only_->from, m_.Day(d)) <= 0 &&
                                confdate(m_.Day(d), only_->to) <= 0);
  }

  // The cell is written first, because Changed is told only where the change is, not what it was.
  void Put(int r, int d, char c) {
    Cell(r, d) = c;
    facts_.Changed(r, d);
  }

  // Day d is a Saturday that earns its worker a free weekday.
  bool Earns(int d) const { return facts_.Kind(d) == DayKind::Saturday && facts_.limits().saturday_free_day; }

  // Rules without an admits function have no say here; among the others a single refusal is
  // enough.
  bool Admitted(int r, int d, int s) const {
    for (const RuleRow& row : RuleRows())
      if (row.admits && !row.admits(facts_, r, d, s)) return false;
    return true;
  }

  // The present, blank workers in the order they are asked; the first whom
  // every rule admits takes the shift.
  int Substitute(int d, int s) {
    struct Candidate {
      bool unfree;  // a Saturday without a free day for them
      int worked, row;
      bool operator<(const Candidate& o) const {
        return std::tie(unfree, worked, row) < std::tie(o.unfree, o.worked, o.row);
      }
    };
    Candidate ask[MAXLAV];
    int n = 0;
    const bool earns = Earns(d);
    for (int r = 0; r < facts_.workers(); ++r) {
      // Only a blank cell makes a candidate, so nobody loses a free day or a shift. Any letter in
      // the book for that day rules a worker out as well.
      if (Cell(r, d) != VUOTO || facts_.Booked(r, d) != 0) continue;
      // True only on a Saturday that earns a free day, for a worker who neither has one nor can
      // get one. On other days it is false for all and the order rests on days worked.
      const bool unfree = earns && !HasFreeDayForSaturday(facts_, r, d) && FreeDayForSaturday(facts_, r, d) == 0;
      ask[n++] = {unfree, facts_.DaysWorked(r), r};
    }
    // On such a Saturday a worker with 18 days and a free day to be had comes before one with 15
    // and none. The row settles ties, so the result is the same on every run.
    std::sort(ask, ask + n);
    for (int i = 0; i < n; ++i)
      if (Admitted(ask[i].row, d, s)) return ask[i].row;
    return -1;
  }

  // Must stay declared before facts_, which is constructed from it: members are initialized in the
  // order of declaration.
  Month m_;
  const Absence* only_;
  MonthFacts facts_;
};

}  // namespace

CoverResult Cover(const Month& month, const AbsenceBook& book, const Absence* only, const Month* previous,
                  const MonthLimits* limits) {
  if (!month.developed || !book.Usable(month.shifts)) return CoverResult{month, 0, 0, 0, {}};
  return Covering(month, book, only, previous, limits).Run();
}

std::string CoverSummary(const CoverResult& result) {
  const int c = result.covered, u = result.uncovered;
  return std::to_string(c) + (c == 1 ? " turno coperto, " : " turni coperti, ") +
         std::to_string(u) + (u == 1 ? " scoperto" : " scoperti");
}

std::string CoverSaturdays(const Month& month, const CoverResult& result) {
  const int n = result.saturdays_unfree;
  // Empty rather than "0 sabati", so a caller can leave the line out.
  if (n == 0) return {};
  return std::to_string(n) + (n == 1 ? " sabato senza " : " sabati senza ") + static_cast<char>(month.shifts.letter[FREE]);
}

std::vector<std::string> CoverLines(const CoverResult& r) {
  const Month& m = r.month;
  const auto day = [&m](int d) {
    char s[16];
    std::snprintf(s, sizeof s, "%s %02d", WEEKDAY_SHORT[gioset(m.Day(d))], d);
    return std::string(s);
  };
  const auto cell = [](unsigned char c) { return c == VUOTO ? std::string("vuoto") : std::string(1, static_cast<char>(c)); };
  // Holes are set aside and added after the loop. Both lists keep the order of the changes, which
  // Run makes by day and then by row.
  std::vector<std::string> out = {CoverSummary(r)}, holes;
  for (const CoverChange& c : r.changes) {
    const std::string who = day(c.day) + " " + m.row[c.row].nom + " ";
    if (!c.shift) {
      out.push_back(who + cell(c.was) + " -> " + cell(c.letter));
    } else if (c.substitute < 0) {
      holes.push_back(who + cell(c.was));
    } else {
      out.push_back(who + cell(c.was) + " -> " + m.row[c.substitute].nom);
      if (c.free_day > 0)
        out.push_back(std::string("  ") + m.row[c.substitute].nom + " " + cell(m.shifts.letter[FREE]) + " " +
                      day(c.free_day));
      else if (c.saturday_unfree)
        out.push_back(std::string("  ") + m.row[c.substitute].nom + " senza " + cell(m.shifts.letter[FREE]));
    }
  }
  if (holes.empty()) return out;
  out.push_back("Scoperti:");
  out.insert(out.end(), holes.begin(), holes.end());
  return out;
}

// Nobody was needed for a blank or a free day, so the text stops at the letter; a shift goes on to
// say who took it, if anyone.
std::string CoverChangeText(const Month& month, const CoverChange& c) {
  const std::string was = c.was == VUOTO ? std::string("blank") : std::string(1, static_cast<char>(c.was));
  std::string s = AbsenceDateText(month.Day(c.day)) + " " + month.row[c.row].nom + ": " + was + " -> " +
                  static_cast<char>(c.letter);
  if (!c.shift) return s;
  if (c.substitute < 0) return s + ", nobody takes " + was;
  s += std::string(", ") + month.row[c.substitute].nom + " takes " + was;
  if (c.free_day > 0) s += " and is free on " + AbsenceDateText(month.Day(c.free_day));
  if (c.saturday_unfree) s += ", without a free day in its week";
  return s;
}
