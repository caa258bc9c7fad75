#include "rota/core/cover.h"

#include <cstdio>

#include "rota/core/shift_hours.h"

namespace {

constexpr int kMinRest = 11 * 60;  // minutes between two shifts
constexpr int kDay = 24 * 60;

class Covering {
 public:
  Covering(const Month& m, const AbsenceBook& book, const Absence* only)
      : m_(m), book_(book), only_(only), away_(book.DaysOf(m)) {
    days_ = m.Days();
    for (int s = 0; s < NSHIFT; ++s) timed_[s] = FindTimeRange(m.shifts.desc[s], &hours_[s]);
    for (int r = 0; r < m.workers; ++r)
      for (int d = 1; d <= days_; ++d) worked_[r] += m.shifts.ShiftOf(Cell(r, d)) >= 0;
  }

  CoverResult Run() {
    CoverResult out;
    for (int d = 1; d <= days_; ++d) {
      const DayKind kind = KindOfDay(m_.Day(d));
      if (kind == DayKind::Holiday) continue;
      for (int r = 0; r < m_.workers; ++r) {
        const AbsenceKind* k = book_.Kind(away_.On(r, d));
        if (k == nullptr || k->request || !InScope(r, d)) continue;
        const char was = Cell(r, d);
        const int s = m_.shifts.ShiftOf(was);
        if (s < 0 && was != VUOTO && !m_.shifts.IsFree(was)) continue;  // the letter already, or a mark of its own
        CoverChange c{d, r, k->letter, static_cast<unsigned char>(was), s >= 0};
        Cell(r, d) = static_cast<char>(k->letter);
        if (s >= 0) {
          --worked_[r];
          c.substitute = Substitute(d, s);
          if (c.substitute >= 0) {
            Cell(c.substitute, d) = was;
            ++worked_[c.substitute];
            if (kind == DayKind::Saturday) c.free_day = FreeDay(c.substitute, d);
            ++out.covered;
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
    return only_ == nullptr || (only_->name == m_.row[r].nom && confdate(only_->from, m_.Day(d)) <= 0 &&
                                confdate(m_.Day(d), only_->to) <= 0);
  }

  // Rest before the later of two shifts on consecutive days, when both
  // descriptions give hours; a day's worth (no limit) otherwise.
  int Rest(int earlier, int later) const {
    if (earlier < 0 || later < 0 || !timed_[earlier] || !timed_[later]) return kDay;
    return kDay + hours_[later].start - hours_[earlier].end;
  }

  bool Rested(int r, int d, int s) {
    if (d > 1 && Rest(m_.shifts.ShiftOf(Cell(r, d - 1)), s) < kMinRest) return false;
    if (d < days_ && Rest(s, m_.shifts.ShiftOf(Cell(r, d + 1))) < kMinRest) return false;
    return true;
  }

  int Substitute(int d, int s) {
    int best = -1;
    for (int r = 0; r < m_.workers; ++r) {
      if (Cell(r, d) != VUOTO || away_.On(r, d) != 0 || !Rested(r, d, s)) continue;
      if (best < 0 || worked_[r] < worked_[best]) best = r;
    }
    return best;
  }

  // The first blank Monday to Friday of the Saturday's week in the month.
  int FreeDay(int r, int saturday) {
    for (int d = saturday - 5; d < saturday; ++d) {
      if (d < 1 || Cell(r, d) != VUOTO || KindOfDay(m_.Day(d)) != DayKind::Weekday) continue;
      Cell(r, d) = static_cast<char>(m_.shifts.letter[FREE]);
      return d;
    }
    return 0;
  }

  Month m_;
  const AbsenceBook& book_;
  const Absence* only_;
  const AbsenceDays away_;
  int days_ = 0;
  bool timed_[NSHIFT] = {};
  TimeRange hours_[NSHIFT];
  int worked_[MAXLAV] = {};
};

}  // namespace

CoverResult Cover(const Month& month, const AbsenceBook& book, const Absence* only) {
  if (!month.developed || !book.Usable(month.shifts)) return CoverResult{month, 0, 0, {}};
  return Covering(month, book, only).Run();
}

std::string CoverSummary(const CoverResult& result) {
  const int c = result.covered, u = result.uncovered;
  return std::to_string(c) + (c == 1 ? " turno coperto, " : " turni coperti, ") +
         std::to_string(u) + (u == 1 ? " scoperto" : " scoperti");
}

std::vector<std::string> CoverLines(const CoverResult& r) {
  const Month& m = r.month;
  const auto day = [&m](int d) {
    char s[8];
    std::snprintf(s, sizeof s, "%s %02d", WEEKDAY_SHORT[gioset(m.Day(d))], d);
    return std::string(s);
  };
  const auto cell = [](unsigned char c) { return c == VUOTO ? std::string("vuoto") : std::string(1, static_cast<char>(c)); };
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
    }
  }
  if (holes.empty()) return out;
  out.push_back("Scoperti:");
  out.insert(out.end(), holes.begin(), holes.end());
  return out;
}

std::string CoverChangeText(const Month& month, const CoverChange& c) {
  const std::string was = c.was == VUOTO ? std::string("blank") : std::string(1, static_cast<char>(c.was));
  std::string s = AbsenceDateText(month.Day(c.day)) + " " + month.row[c.row].nom + ": " + was + " -> " +
                  static_cast<char>(c.letter);
  if (!c.shift) return s;
  if (c.substitute < 0) return s + ", nobody takes " + was;
  s += std::string(", ") + month.row[c.substitute].nom + " takes " + was;
  if (c.free_day > 0) s += " and is free on " + AbsenceDateText(month.Day(c.free_day));
  return s;
}
