#include "rota/core/check.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>

#include "rota/core/shift_hours.h"

namespace {

constexpr int MIN_REST = 11 * 60;  // minutes between two shifts
constexpr int MAX_RUN = 6;         // days with a shift in a row

// The spread of one count across the workers 0..n-1.
int Spread(const RotaCheck& k, int count) {
  const Extremes e = ExtremesOf(k, count);
  return e.most_row < 0 ? 0 : e.most - e.fewest;
}

bool Before(const date& a, const date& b) {
  return std::tie(a.da_year, a.da_mon, a.da_day) < std::tie(b.da_year, b.da_mon, b.da_day);
}

// The letter of the book's line covering each day of the month for each
// row (the first line that covers a day wins), 0 where none does.
void Covered(const Month& m, const AbsenceBook& book, int workers, unsigned char (*cover)[MAXGIO]) {
  const date first = m.First(), last = m.Day(m.Days());
  std::string names[MAXLAV];
  for (int r = 0; r < workers; ++r) names[r] = NameOf(m.row[r]);
  for (const Absence& a : book.absences()) {
    if (Before(a.to, first) || Before(last, a.from)) continue;
    for (int r = 0; r < workers; ++r) {
      if (names[r] != a.name) continue;
      for (int d = 1; d <= m.Days(); ++d) {
        const date day = m.Day(d);
        if (!Before(day, a.from) && !Before(a.to, day) && cover[r][d - 1] == 0) cover[r][d - 1] = a.letter;
      }
    }
  }
}

}  // namespace

std::string NameOf(const lav& w) {
  std::string s(w.nom, strnlen(w.nom, MAXNOM));
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

const char* RuleName(Rule rule) {
  switch (rule) {
    case Rule::Short: return "short";
    case Rule::Over: return "over";
    case Rule::HolidayWorked: return "holiday_worked";
    case Rule::SaturdayWithoutFreeDay: return "saturday_without_free_day";
    case Rule::ShortRest: return "short_rest";
    case Rule::LongRun: return "long_run";
    case Rule::UnknownLetter: return "unknown_letter";
  }
  return "";
}

int RuleFindings(const RotaCheck& k) {
  return static_cast<int>(std::count_if(k.findings.begin(), k.findings.end(), [](const Finding& f) {
    return f.rule != Rule::Short && f.rule != Rule::Over;
  }));
}

bool ShiftShown(const RotaCheck& k, int s) {
  if (k.active[s]) return true;
  for (int r = 0; r < k.workers; ++r)
    if (k.worker[r].shifts[s] > 0) return true;
  return false;
}

const DayCheck* CheckOfDay(const RotaCheck& k, int day) {
  for (int i = 0; i < k.ndays; ++i)
    if (k.day[i].day == day) return &k.day[i];
  return nullptr;
}

Extremes ExtremesOf(const RotaCheck& k, int count) {
  return ExtremesOver(k.workers, count, [&k](int r) -> const WorkerCheck& { return k.worker[r]; });
}

RotaCheck CheckMonth(const Month& m, const Month* previous, const AbsenceBook* book) {
  RotaCheck k;
  k.developed = m.developed;
  k.month = m.month;
  k.year = m.year;
  k.days = m.Days();
  k.workers = m.workers;
  const Staffing& staffing = m.staffing;
  for (int s = 0; s < NSHIFT; ++s) k.active[s] = staffing.weekday[s] > 0 || staffing.saturday[s] > 0;

  // Every byte a cell may hold: its shift, or -1.
  int shift_of[256];
  for (int c = 0; c < 256; ++c) shift_of[c] = m.shifts.ShiftOf(static_cast<char>(c));
  if (book)
    for (const AbsenceKind& kind : book->kinds())
      if (shift_of[kind.letter] < 0 && kind.letter != m.shifts.letter[FREE] && kind.letter != VUOTO &&
          kind.letter != static_cast<unsigned char>(RIPOSO))
        k.kinds[kind.letter] = kind.request ? 2 : 1;
  TimeRange hours[NSHIFT];
  bool has_hours[NSHIFT];
  for (int s = 0; s < NSHIFT; ++s) {
    has_hours[s] = FindTimeRange(m.shifts.desc[s], &hours[s]);
    k.hours_known = k.hours_known || has_hours[s];
  }
  if (!k.developed) return k;

  auto cell_of = [](const lav& w, int d) { return static_cast<unsigned char>(w.tur[d - 1]); };
  const bool before = previous && previous->developed;
  k.previous = before;
  const int before_days = before ? previous->Days() : 0;
  // The previous month's cell of row r on day d of this month (d <= 0).
  auto cell_before = [&](int r, int d) -> int {
    if (!before || r >= previous->workers || before_days + d < 1) return -1;
    return cell_of(previous->row[r], before_days + d);
  };

  unsigned char cover[MAXLAV][MAXGIO] = {};
  if (book) Covered(m, *book, k.workers, cover);

  int run[MAXLAV] = {}, inside[MAXLAV] = {};
  int run_finding[MAXLAV];  // the long run finding of the run going on, or -1
  std::fill_n(run_finding, MAXLAV, -1);
  for (int r = 0; r < k.workers; ++r)
    for (int d = 0; cell_before(r, d) >= 0 && shift_of[cell_before(r, d)] >= 0; --d) ++run[r];
  auto end_run = [&](int r) {
    if (run_finding[r] >= 0) k.findings[run_finding[r]].value = run[r];
    run_finding[r] = -1;
    run[r] = inside[r] = 0;
  };

  for (int d = 1; d <= k.days; ++d) {
    const DayKind kind = KindOfDay(m.Day(d));
    DayCheck* dc = kind == DayKind::Holiday ? nullptr : &k.day[k.ndays++];
    int* on = k.staffed_on[d - 1];
    int away = 0;
    for (int r = 0; r < k.workers; ++r) {
      const unsigned char cell = cell_of(m.row[r], d);
      if (shift_of[cell] >= 0) ++on[shift_of[cell]];
      away += k.kinds[cell] != 0;
    }
    if (dc) {
      dc->day = d;
      dc->saturday = kind == DayKind::Saturday;
      std::copy_n(staffing.For(kind), NSHIFT, dc->needed);
      std::copy_n(on, NSHIFT, dc->staffed);
      dc->away = away;
      for (int s = 0; s < NSHIFT; ++s) {
        const int gap = dc->needed[s] - dc->staffed[s];
        if (gap == 0) continue;
        if (gap > 0) k.missing[s] += gap;
        k.findings.push_back({gap > 0 ? Rule::Short : Rule::Over, d, -1, s, dc->staffed[s], dc->needed[s], away});
        (gap > 0 ? dc->short_staffed : dc->over_staffed) = true;
      }
      if (dc->short_staffed) k.short_days[k.nshort++] = d;
      if (dc->over_staffed) k.over_days[k.nover++] = d;
    }

    for (int r = 0; r < k.workers; ++r) {
      WorkerCheck& w = k.worker[r];
      const unsigned char cell = cell_of(m.row[r], d);
      const int s = shift_of[cell];
      auto find = [&](Rule rule, int value = 0) {
        Finding f{rule, d, r};
        f.value = value;
        f.letter = cell;
        k.findings.push_back(f);
        ++w.findings;
      };
      // A request is honoured by any day without a shift: its letter, the
      // free day, an absence.
      const unsigned char asked = cover[r][d - 1];
      if (dc && asked && k.kinds[asked] == 2) ++(s < 0 ? w.requests_honoured : w.requests_refused);
      if (s < 0) {
        end_run(r);
        if (m.shifts.IsFree(cell))
          ++w.free_days;
        else if (k.kinds[cell])
          ++w.absences[cell];
        else if (cell != VUOTO && cell != static_cast<unsigned char>(RIPOSO))
          find(Rule::UnknownLetter);
        continue;
      }
      ++w.shifts[s];
      ++w.working_days;
      if (has_hours[s]) {
        const int length = hours[s].end - hours[s].start;
        w.minutes += length;
        w.has_hours = true;
        k.day_minutes[d - 1] += length;
      }
      w.longest_run = std::max(w.longest_run, ++inside[r]);
      if (kind == DayKind::Holiday) {
        ++w.holidays_worked;
        find(Rule::HolidayWorked);
      }
      if (kind == DayKind::Saturday) {
        ++w.saturdays;
        bool free_day = false;
        for (int f = d - 5; f < d && !free_day; ++f) {
          const int c = f >= 1 ? cell_of(m.row[r], f) : cell_before(r, f);
          free_day = c >= 0 && m.shifts.IsFree(static_cast<char>(c));
        }
        if (!free_day) find(Rule::SaturdayWithoutFreeDay);
      }
      const int c0 = d > 1 ? cell_of(m.row[r], d - 1) : cell_before(r, 0);
      const int s0 = c0 >= 0 ? shift_of[c0] : -1;
      if (s0 >= 0 && has_hours[s0] && has_hours[s]) {
        const int rest = 1440 + hours[s].start - hours[s0].end;
        if (rest < MIN_REST) find(Rule::ShortRest, rest);
      }
      if (++run[r] > MAX_RUN && run_finding[r] < 0) {
        find(Rule::LongRun);
        run_finding[r] = static_cast<int>(k.findings.size()) - 1;
      }
    }
  }
  for (int r = 0; r < k.workers; ++r) end_run(r);
  for (int s = 0; s < NSHIFT; ++s) k.spread[s] = Spread(k, s);
  k.saturday_spread = Spread(k, COUNT_SATURDAYS);
  return k;
}
