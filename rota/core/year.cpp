/*
 * Adds the checks of up to twelve months into one summary per worker, and gives it as text lines
 * or JSON. ReadYear loads the month files, sets the unusable ones aside and passes the rest to
 * SummariseYear, which checks each month against the one before it and adds the result to the
 * worker of the same name. YearLines and YearJson only read the finished YearSummary. Workers
 * stand in the order their names first turn up, and row numbers, as in YearExtremesOf, index that
 * list.
 */
#include "rota/core/year.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/dos.h"
#include "rota/core/check_files.h"
#include "rota/core/check_json.h"
#include "rota/core/check_text.h"
#include "rota/core/file_kind.h"
#include "rota/core/month_file.h"
#include "rota/core/rules/rule.h"

namespace {

std::string Short(int month) { return std::string(stm[month - 1], 3); }

// Words after a head, carried on to indented lines past the width.
void Wrapped(std::vector<std::string>& out, std::string line, const std::vector<std::string>& words) {
  for (const std::string& w : words) {
    // The new line starts as one blank and the word brings another, hence an indent of two. At a
    // width of 40, a line of 36 takes a word of 3 but not one of 4. A word wider than the width is
    // not split.
    if (line.size() + 1 + w.size() > static_cast<std::size_t>(CHECK_WIDTH)) {
      out.push_back(line);
      line = " ";
    }
    line += " " + w;
  }
  out.push_back(line);
}

// JSON keys that stay the same whatever letters the shifts have; the last stands for free days.
constexpr const char* NAME[NSHIFT + 1] = {"A", "B", "C", "D", "L"};

// Each rule broken in the year: its text, how often, and who most.
void Broken(std::vector<std::string>& out, const YearSummary& y) {
  bool head = false;
  for (const RuleRow& row : RuleRows()) {
    const int rule = static_cast<int>(row.rule);
    // These two rules get no lines here; YearJson still gives them for a worker whose count is not
    // zero.
    if (row.rule == Rule::Short || row.rule == Rule::Over) continue;
    int times = 0, most = 0;
    const YearWorker* who = nullptr;
    for (const YearWorker& w : y.workers) {
      times += w.total.broken[rule];
      // Only a higher count replaces who, so on a tie the worker who comes first in the list is
      // named.
      if (w.total.broken[rule] > most) most = w.total.broken[rule], who = &w;
    }
    // Past this point some worker has a count above zero, so who is not null when its name is
    // printed.
    if (times == 0) continue;
    if (!head) {
      out.push_back("");
      out.push_back("Regole violate nell'anno");
      head = true;
    }
    std::vector<std::string> words;
    std::string text = row.text;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t blank = text.find(' ', at);
      words.push_back(text.substr(at, blank == std::string::npos ? std::string::npos : blank - at));
      at = blank == std::string::npos ? text.size() : blank + 1;
    }
    Wrapped(out, Formatted("%4d", times), words);
    out.push_back(Formatted("     di pi\x97: %.16s %d", who->name.c_str(), most));
  }
}

}  // namespace

// The counts add up, but longest_run keeps the longer of the two and has_hours holds once either
// side has it: runs of 5 and 7 give 7, not 12.
void YearCounts::Add(const YearCounts& o) {
  for (int s = 0; s < NSHIFT; ++s) shifts[s] += o.shifts[s];
  free_days += o.free_days;
  saturdays += o.saturdays;
  weekends += o.weekends;
  holidays_worked += o.holidays_worked;
  working_days += o.working_days;
  longest_run = std::max(longest_run, o.longest_run);
  minutes += o.minutes;
  has_hours = has_hours || o.has_hours;
  for (int l = 0; l < 256; ++l) absences[l] += o.absences[l];
  findings += o.findings;
  for (int i = 0; i < NRULES; ++i) broken[i] += o.broken[i];
}

// Goes through a YearCounts so that the merging is written once; a new count has to be copied here
// and merged in the other Add.
void YearCounts::Add(const WorkerCheck& w) {
  YearCounts c;
  std::copy_n(w.shifts, NSHIFT, c.shifts);
  c.free_days = w.free_days;
  c.saturdays = w.saturdays;
  c.weekends = w.weekends;
  c.holidays_worked = w.holidays_worked;
  c.working_days = w.working_days;
  c.longest_run = w.longest_run;
  c.minutes = w.minutes;
  c.has_hours = w.has_hours;
  std::copy_n(w.absences, 256, c.absences);
  c.findings = w.findings;
  std::copy_n(w.broken, NRULES, c.broken);
  Add(c);
}

YearSummary SummariseYear(int year, const std::optional<Month> (&months)[12], const std::optional<Month>& before,
                          const AbsenceBook& book, const TeamRules* rules) {
  YearSummary y;
  y.year = year;
  y.workers.reserve(MAXLAV);
  bool shifts_set = false;
  for (int i = 0; i < 12; ++i) {
    if (!months[i]) continue;
    const Month& m = *months[i];
    y.found[i] = true;
    if (!shifts_set) y.shifts = m.shifts, shifts_set = true;
    // January is checked against before, the other months against the slot ahead of them; where
    // that slot is empty, CheckMonth gets a null previous month.
    const std::optional<Month>& previous = i == 0 ? before : months[i - 1];
    // Made anew for each month, since the limits depend on its workers' names and its days.
    const MonthLimits limits = rules ? rules->LimitsFor(m) : MonthLimits();
    const RotaCheck k = CheckMonth(m, previous ? &*previous : nullptr, &book, &limits);
    for (int s = 0; s < NSHIFT; ++s) y.active[s] = y.active[s] || k.active[s];
    for (int l = 0; l < 256; ++l) y.kinds[l] = std::max(y.kinds[l], k.kinds[l]);
    for (int r = 0; r < k.workers; ++r) {
      const std::string name = NameOf(m.row[r]);
      // The match is exact: a name spelt differently in another month becomes a second worker,
      // while two rows of one month with the same name are added together.
      auto at = std::find_if(y.workers.begin(), y.workers.end(), [&](const YearWorker& w) { return w.name == name; });
      if (at == y.workers.end()) {
        y.workers.emplace_back();
        at = y.workers.end() - 1;
        at->name = name;
      }
      at->in[i] = true;
      at->month[i].Add(k.worker[r]);
      at->total.Add(k.worker[r]);
    }
  }
  return y;
}

YearSummary ReadYear(int year, const Shifts& shifts) {
  std::optional<Month> months[12];
  std::vector<DamagedMonth> damaged;
  for (int i = 0; i < 12; ++i) {
    char name[13];
    MeseFile(name, static_cast<unsigned char>(i + 1), year);
    if (!dos::exists(name)) {
      // A month without a file is no damage; it is told only when something that is not a regular
      // file has its name.
      if (const std::string what = NotAFile(name); !what.empty()) damaged.push_back({i + 1, name, what});
      continue;
    }
    Result<Month> m = ReadMonthFile(name);
    // Set before any check, so that all the months are counted with the same letters.
    if (m) m->shifts = shifts;
    // A file copied or renamed would otherwise count under the wrong month: one in March's place
    // that holds February goes to the damaged list.
    if (m && (m->month != i + 1 || m->year != year))
      m = Fail("holds " + std::string(stm[m->month - 1]) + " " + std::to_string(m->year));
    if (m)
      months[i] = *m;
    else
      damaged.push_back({i + 1, name, m.why()});
  }
  // Only month, year and shifts are filled in, to ask MonthBefore for the month that January is
  // checked against.
  Month january;
  january.month = 1;
  january.year = year;
  january.shifts = shifts;
  std::string book_why;
  const TeamRules rules = FolderRules();
  YearSummary y = SummariseYear(year, months, MonthBefore(january), FolderBook(&book_why), &rules);
  y.book_why = book_why;
  // SummariseYear takes the letters from the first month it finds, and in a year without files has
  // none to take.
  y.shifts = shifts;
  y.damaged = std::move(damaged);
  return y;
}

Extremes YearExtremesOf(const YearSummary& y, int count) {
  return ExtremesOver(static_cast<int>(y.workers.size()), count,
                      [&y](int r) -> const YearCounts& { return y.workers[r].total; });
}

bool YearShiftShown(const YearSummary& y, int s) {
  // A shift that is not active still gets its column when someone worked it, so that the table
  // leaves out no day counted.
  if (y.active[s]) return true;
  for (const YearWorker& w : y.workers)
    if (w.total.shifts[s] > 0) return true;
  return false;
}

std::vector<std::string> YearLines(const YearSummary& y) {
  std::vector<std::string> out;
  auto line = [&out](std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    out.push_back(std::move(s));
  };
  line(Formatted("Anno %d", y.year));
  std::vector<std::string> found, missing;
  for (int i = 0; i < 12; ++i) (y.found[i] ? found : missing).push_back(Short(i + 1));
  if (found.empty()) {
    line("Nessun mese di quest'anno ha un file.");
  } else {
    Wrapped(out, Formatted("Mesi con un file (%zu):", found.size()), found);
    if (!missing.empty()) Wrapped(out, "Mesi senza file:", missing);
  }
  for (const DamagedMonth& d : y.damaged) line("File danneggiato, escluso: " + d.file);
  if (!y.book_why.empty()) line(std::string("Non letto, escluso: ") + ABSENCE_FILE);
  if (y.workers.empty()) return out;
  line(Formatted("%zu %s", y.workers.size(), y.workers.size() == 1 ? "lavoratore" : "lavoratori"));

  const unsigned char* letter = y.shifts.letter;
  bool shown[NSHIFT];
  for (int s = 0; s < NSHIFT; ++s) shown[s] = YearShiftShown(y, s);
  line("");
  line("Turni per lavoratore");
  // Each heading after the name is 4 wide, like the %4d of the rows below; the two must change
  // together.
  std::string head = Formatted("%-16s", "Nome");
  for (int s = 0; s < NSHIFT; ++s)
    if (shown[s]) head += Formatted("   %c", letter[s]);
  line(head + Formatted("   %c  Lv", letter[FREE]));
  for (const YearWorker& w : y.workers) {
    std::string row = Formatted("%-16.16s", w.name.c_str());
    for (int s = 0; s < NSHIFT; ++s)
      if (shown[s]) row += Formatted("%4d", w.total.shifts[s]);
    line(row + Formatted("%4d%4d", w.total.free_days, w.total.working_days));
  }
  line(Formatted("%c liberi, Lv giorni lavorati", letter[FREE]));

  line("");
  line("Sabati, fine settimana, festivi, ore");
  // After the name the headings are 4, 3, 4, 7, 4 and 3 wide, the same widths as in the row format
  // below.
  line(Formatted("%-16s  Sa Fs  Fe    Ore  Rg Me", "Nome"));
  for (const YearWorker& w : y.workers) {
    const int months = static_cast<int>(std::count(w.in, w.in + 12, true));
    line(Formatted("%-16.16s%4d%3d%4d%7s%4d%3d", w.name.c_str(), w.total.saturdays, w.total.weekends,
                   w.total.holidays_worked, w.total.has_hours ? HoursText(w.total.minutes).c_str() : "-",
                   w.total.findings, months));
  }
  line("Sa sabati, Fs fine settimana, Fe");
  line("domeniche e festivi lavorati, Rg regole");
  line("violate, Me mesi con il nome");
  Broken(out, y);

  std::vector<unsigned char> kinds;
  for (int l = 0; l < 256; ++l)
    if (y.kinds[l]) kinds.push_back(static_cast<unsigned char>(l));
  // Kinds past the width are left out of the table, those with the highest byte values going
  // first: a width of 40 has room for (40 - 16) / 4 = 6. YearJson has no such limit.
  kinds.resize(std::min<std::size_t>(kinds.size(), (CHECK_WIDTH - 16) / 4));
  if (!kinds.empty()) {
    line("");
    line("Assenze per lavoratore");
    head = Formatted("%-16s", "Nome");
    for (unsigned char l : kinds) head += Formatted("   %c", l);
    line(head);
    for (const YearWorker& w : y.workers) {
      std::string row = Formatted("%-16.16s", w.name.c_str());
      for (unsigned char l : kinds) row += Formatted("%4d", w.total.absences[l]);
      line(row);
    }
  }

  line("");
  line("Chi ne ha di pi\x97 e chi di meno");
  std::vector<std::string> spreads;
  // ties includes the worker named, so 3 ties print as " +2".
  auto who = [&y](int r, int ties) { return Formatted("%.16s", y.workers[r].name.c_str()) + (ties > 1 ? Formatted(" +%d", ties - 1) : ""); };
  for (int c = 0; c < NCOUNT; ++c) {
    if (c < NSHIFT && !shown[c]) continue;
    const Extremes e = YearExtremesOf(y, c);
    // A negative row names nobody, and who would index y.workers outside its range.
    if (e.most_row < 0) continue;
    const std::string label = CountLabel(y.shifts, c);
    auto value = [&](int v) { return c == COUNT_MINUTES ? HoursText(v) : std::to_string(v); };
    line(Formatted("%-4s pi\x97  %6s %s", label.c_str(), value(e.most).c_str(), who(e.most_row, e.most_ties).c_str()));
    line(Formatted("     meno %6s %s", value(e.fewest).c_str(), who(e.fewest_row, e.fewest_ties).c_str()));
    spreads.push_back(label + " " + value(e.most - e.fewest));
  }
  line("");
  Wrapped(out, "Divario (max - min):", spreads);
  return out;
}

std::string YearJson(const YearSummary& y) {
  std::string j = "{\"year\": " + std::to_string(y.year) + ", \"months\": [";
  bool first = true;
  for (int i = 0; i < 12; ++i)
    if (y.found[i]) j += (first ? "" : ", ") + std::to_string(i + 1), first = false;
  j += "],\n \"damaged\": [";
  first = true;
  for (const DamagedMonth& d : y.damaged) {
    j += (first ? "" : ", ") + Formatted("{\"month\": %d, \"file\": ", d.month) + JsonString(d.file) +
         ", \"why\": " + JsonString(d.why) + "}";
    first = false;
  }
  j += "],\n";
  // The key is present only when there is a reason the absence file was not read, so that a reader
  // can tell this from a year with no absences.
  if (!y.book_why.empty()) j += " \"absences_unread\": " + JsonString(y.book_why) + ",\n";
  j += " \"letters\": {";
  for (int s = 0; s <= NSHIFT; ++s)
    j += Formatted("%s\"%s\": ", s ? ", " : "", NAME[s]) + JsonString(std::string(1, static_cast<char>(y.shifts.letter[s])));
  j += "},\n \"workers\": [";
  first = true;
  for (const YearWorker& w : y.workers) {
    const YearCounts& t = w.total;
    j += std::string(first ? "" : ",") + "\n  {\"name\": " + JsonString(w.name) + ", \"months\": [";
    first = false;
    bool f = true;
    for (int i = 0; i < 12; ++i)
      if (w.in[i]) j += (f ? "" : ", ") + std::to_string(i + 1), f = false;
    j += "],\n   \"counts\": {";
    for (int s = 0; s <= NSHIFT; ++s) j += Formatted("%s\"%s\": %d", s ? ", " : "", NAME[s], s < NSHIFT ? t.shifts[s] : t.free_days);
    j += Formatted("},\n   \"saturdays\": %d, \"weekends\": %d, \"holidays_worked\": %d, \"worked\": %d, \"longest_run\": %d, "
                   "\"hours\": ",
                   t.saturdays, t.weekends, t.holidays_worked, t.working_days, t.longest_run);
    // null marks a worker without hours in any month, as distinct from a total of 0.
    j += t.has_hours ? JsonHours(t.minutes) : "null";
    j += ", \"absences\": {";
    f = true;
    for (int l = 0; l < 256; ++l)
      if (y.kinds[l] && t.absences[l]) {
        j += (f ? "" : ", ") + JsonString(std::string(1, static_cast<char>(l))) + ": " + std::to_string(t.absences[l]);
        f = false;
      }
    j += Formatted("}, \"findings\": %d, \"rules\": {", t.findings);
    f = true;
    // Zero counts are left out here, as in the absences above, so a name that is not listed means
    // 0.
    for (const RuleRow& row : RuleRows())
      if (const int n = t.broken[static_cast<int>(row.rule)]) {
        j += Formatted("%s\"%s\": %d", f ? "" : ", ", row.name, n);
        f = false;
      }
    j += "}}";
  }
  j += "]}\n";
  return j;
}
