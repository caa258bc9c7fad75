/*
 * Reads the team's rules from a text file, edits them in place and turns them into the limits for
 * a month. Of parses the lines without knowing the shifts or workers; View then checks them
 * against a month's letters and names, applying a good line and turning a bad one into a notice.
 * LimitsFor converts the view into minutes and bit masks. The editing methods change lines_ and
 * file_ together, index for index, because View reads the first and Write saves the second. File
 * text is UTF-8, while names, letters and Italian messages in memory are CP437.
 */
#include "rota/core/team_rules.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "platform/cp437.h"
#include "platform/dos.h"
#include "rota/core/absences.h"
#include "rota/core/shift_hours.h"

namespace {

constexpr const char* TEAM_KEYS[] = {"riposo", "di fila", "min di fila", "liberi di fila", "sabato", "domenica", "festa"};
// WorkerKeyOf returns the position in this table as a WorkerKey, so a key added here needs its
// enumerator at the same place, before LETTER.
constexpr const char* WORKER_KEYS[] = {"turni",       "giorni",         "ore",           "mai",
                                       "di fila",     "min di fila",    "liberi di fila", "fine settimana"};
// The position is the day's bit in a never mask: lu is bit 0, do is bit 6.
constexpr const char* WEEKDAYS[7] = {"lu", "ma", "me", "gi", "ve", "sa", "do"};

// Carriage returns go as well, so a line ending in CR LF parses like one ending in LF.
std::string Trim(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// Empty pieces are kept: "a;;b" gives "a", "" and "b", and an empty text gives one empty piece.
// The result therefore has a first element, which Parse and Joined read without checking.
std::vector<std::string> Split(const std::string& s, char by) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (;;) {
    const std::size_t next = s.find(by, at);
    out.push_back(Trim(s.substr(at, next == std::string::npos ? std::string::npos : next - at)));
    if (next == std::string::npos) return out;
    at = next + 1;
  }
}

// A key as the file's keys are compared: ASCII lower case, one blank
// between words.
std::string Fold(const std::string& s) {
  // Trim has removed the leading blanks, so out already holds a character when the first blank is
  // met and out.back() is valid. "Di   Fila" becomes "di fila".
  std::string out;
  for (char c : Trim(s)) {
    if (c == ' ' || c == '\t') {
      if (out.back() != ' ') out += ' ';
      continue;
    }
    out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

template <std::size_t N>
bool OneOf(const std::string& folded, const char* const (&keys)[N]) {
  return std::any_of(std::begin(keys), std::end(keys), [&](const char* k) { return folded == k; });
}

// A field's key as keys are matched: a word key folded, a letter as it is.
std::string KeyOf(const std::string& key) {
  // Folding is kept for word keys only, since 'a' and 'A' may be the letters of different shifts.
  // " Min  Di Fila" gives "min di fila", while "a" stays "a".
  const std::string folded = Fold(key);
  return OneOf(folded, WORKER_KEYS) ? folded : Trim(key);
}

// The keys of a worker's fields, in the order of WORKER_KEYS, then a shift
// letter and a key that is none of them.
enum WorkerKey { TURNI, GIORNI, ORE, MAI, DI_FILA, MIN_DI_FILA, LIBERI_DI_FILA, FINE_SETTIMANA, LETTER, UNKNOWN };

// What is wrong with a line, in both languages; empty en when nothing is.
struct Problem {
  std::string en, it;
  explicit operator bool() const { return !en.empty(); }
};

std::string It(const std::string& utf8) { return Cp437Text(utf8); }

// Takes digits only, so a sign or an inner blank is refused. The limit of four characters keeps n
// at 9999 or below, far from overflow. *v is written only on success, so callers keep their old
// value after a refusal.
bool Number(const std::string& s, int lo, int hi, int* v) {
  if (s.empty() || s.size() > 4) return false;
  int n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n < lo || n > hi) return false;
  *v = n;
  return true;
}

Problem NotANumber(const std::string& key, const std::string& value, int lo, int hi) {
  return {key + ": \"" + value + "\" is not a number from " + std::to_string(lo) + " to " + std::to_string(hi),
          It(key + ": \"" + value + "\"") + " non \x8A un numero da " + std::to_string(lo) + " a " + std::to_string(hi)};
}

// "14" (at most 14) or "10-14".
Problem ReadRange(const std::string& key, const std::string& value, int most, CountRange* r) {
  // A lone number is the high end with 0 as the low one: "14" gives {0, 14}, "10-14" gives {10,
  // 14}. "-5" is refused because nothing stands before the dash, and "14-10" because its ends are
  // crossed. *r changes only when the text is accepted.
  const std::size_t dash = value.find('-');
  int lo = 0, hi = 0;
  const bool read = dash == std::string::npos
                        ? Number(value, 0, most, &hi)
                        : Number(Trim(value.substr(0, dash)), 0, most, &lo) && Number(Trim(value.substr(dash + 1)), 0, most, &hi);
  if (!read)
    return {key + ": \"" + value + "\" is not a number or LOW-HIGH from 0 to " + std::to_string(most),
            It(key + ": \"" + value + "\"") + " non \x8A un numero o MIN-MAX da 0 a " + std::to_string(most)};
  if (lo > hi)
    return {key + ": the low end " + std::to_string(lo) + " passes the high end " + std::to_string(hi),
            It(key) + ": il minimo " + std::to_string(lo) + " supera il massimo " + std::to_string(hi)};
  *r = {lo, hi};
  return {};
}

// The shift of a letter written in the file (UTF-8), or -1.
int ShiftOfLetter(const std::string& utf8, const Shifts& shifts) {
  unsigned char c = 0;
  if (!KindLetter(utf8, &c)) return -1;
  return shifts.ShiftOf(static_cast<char>(c));
}

Problem NoShift(const std::string& letter) {
  return {"'" + letter + "' is no shift's letter", It("'" + letter + "'") + " non \x8A la lettera di un turno"};
}

// The UTF-8 characters of a text, each given to take.
template <class Take>
void EachCharacter(const std::string& s, Take take) {
  const char* p = s.data();
  const char* end = p + s.size();
  while (p < end) {
    const char* at = p;
    platform::next_utf8(p, end);
    if (!take(std::string(at, p))) return;
  }
}

// The walk stops at the second character: "A" leaves n at 1, "AB" at 2, and an empty text at 0,
// which is refused too.
bool OneCharacter(const std::string& s) {
  int n = 0;
  EachCharacter(s, [&](const std::string&) { return ++n < 2; });
  return n == 1;
}

// The key of a field, as KeyOf gives it.
int WorkerKeyOf(const std::string& match) {
  // A single character counts as LETTER whether or not a shift has it, because lines are parsed
  // before the shifts are known. ReadWorkerField makes that check when the view is built.
  for (int k = 0; k < LETTER; ++k)
    if (match == WORKER_KEYS[k]) return k;
  return OneCharacter(match) ? LETTER : UNKNOWN;
}

// k as KeyOf gives it, id its WorkerKeyOf.
Problem ReadWorkerField(int id, const std::string& k, const std::string& value, const Shifts& shifts, WorkerValues* w) {
  // A refused field leaves *w as it was, but fields read earlier from the same line are already in
  // it. Undoing those is left to the caller, as View does.
  int n = 0;
  switch (id) {
    case TURNI: {
      std::uint8_t mask = 0;
      Problem problem;
      // Collects the letters as bits: the shifts at positions 0 and 2 give 1 + 4 = 5. Blanks and
      // commas between them are skipped, and the first unknown letter ends the walk.
      EachCharacter(value, [&](const std::string& c) {
        if (c == " " || c == ",") return true;
        const int s = ShiftOfLetter(c, shifts);
        if (s < 0) problem = NoShift(c);
        // For an unknown letter s is -1, and shifting by a negative count is undefined, hence the
        // max. The stray bit 0 does no harm, as the problem is returned before the mask is used.
        mask = static_cast<std::uint8_t>(mask | 1u << std::max(s, 0));
        return s >= 0;
      });
      if (problem) return problem;
      // Reached when the value is empty or holds only blanks and commas, which would otherwise
      // leave the worker without any shift.
      if (mask == 0) return {"turni: no shift's letter", "turni: nessuna lettera di turno"};
      w->shifts = mask;
      return {};
    }
    case GIORNI: return ReadRange(k, value, MAXGIO, &w->days);
    case ORE: return ReadRange(k, value, MAX_HOURS, &w->hours);
    case MAI: {
      std::uint8_t never = 0;
      // "sa,me" sets bits 5 and 2, so never becomes 32 + 4 = 36. An empty value or a trailing
      // comma gives an empty piece, which matches no weekday and refuses the field.
      for (const std::string& day : Split(value, ',')) {
        const std::string d = Fold(day);
        const auto at = std::find_if(std::begin(WEEKDAYS), std::end(WEEKDAYS), [&](const char* w) { return d == w; });
        if (at == std::end(WEEKDAYS))
          return {"mai: \"" + day + "\" is no weekday (lu ma me gi ve sa do)",
                  It("mai: \"" + day + "\"") + " non \x8A un giorno (lu ma me gi ve sa do)"};
        never = static_cast<std::uint8_t>(never | 1u << (at - std::begin(WEEKDAYS)));
      }
      w->never = never;
      return {};
    }
    case DI_FILA:
    case MIN_DI_FILA:
    case LIBERI_DI_FILA:
      if (!Number(value, 1, MAXGIO, &n)) return NotANumber(k, value, 1, MAXGIO);
      (id == DI_FILA ? w->most_run : id == MIN_DI_FILA ? w->fewest_run : w->fewest_free) = n;
      return {};
    case FINE_SETTIMANA:
      // Zero is accepted here, unlike in the run lengths above, which start from 1.
      if (!Number(value, 0, 6, &n)) return NotANumber(k, value, 0, 6);
      w->most_weekends = n;
      return {};
    case LETTER: {
      const int s = ShiftOfLetter(k, shifts);
      if (s < 0) return NoShift(k);
      return ReadRange(k, value, MAXGIO, &w->shift[s]);
    }
    default: return {"unknown key \"" + k + "\"", "chiave sconosciuta " + It("\"" + k + "\"")};
  }
}

// A team line's fields after its key, into t or the holidays.
Problem ReadTeamLine(const std::string& key, const std::vector<std::pair<std::string, std::string>>& fields,
                     const Shifts& shifts, TeamValues* t, ExtraHoliday* holiday) {
  if (key == "festa") {
    if (fields.empty() || fields.size() > 2 || !fields[0].first.empty())
      return {"festa;DATE;DESCRIPTION", "festa;GIORNO;DESCRIZIONE"};
    if (!ParseHolidayDate(fields[0].second, holiday))
      return {"festa: \"" + fields[0].second + "\" is not a day (dd/mm or dd/mm/yyyy)",
              It("festa: \"" + fields[0].second + "\"") + " non \x8A un giorno (gg/mm o gg/mm/aaaa)"};
    holiday->description = fields.size() > 1 ? It(fields[1].second) : std::string();
    return {};
  }
  if (key == "domenica") {
    if (fields.empty()) return {"domenica;LETTER=FIGURE...", "domenica;LETTERA=CIFRA..."};
    // Works on a copy, so a bad figure late in the line leaves none of the earlier ones applied.
    // The copy starts from the values so far, so "domenica;A=1" followed by "domenica;B=2" on
    // another line staffs both shifts.
    TeamValues v = *t;
    for (const auto& [letter, figure] : fields) {
      if (letter.empty())
        return {"domenica: \"" + figure + "\" is not LETTER=FIGURE", It("domenica: \"" + figure + "\"") + " non \x8A LETTERA=CIFRA"};
      const int s = ShiftOfLetter(letter, shifts);
      if (s < 0) return NoShift(letter);
      if (!Number(figure, 0, MAXFIG, &v.sunday[s])) return NotANumber("domenica " + letter, figure, 0, MAXFIG);
    }
    v.sundays_staffed = true;
    *t = v;
    return {};
  }
  // The remaining keys are scalars. A second field, or one given with a key, refuses the line.
  if (fields.size() != 1 || !fields[0].first.empty()) return {key + " takes one value", It(key) + " vuole un valore"};
  const std::string& value = fields[0].second;
  if (key == "sabato") {
    unsigned char c = 0;
    if (Fold(value) == "no") {
      t->saturday_free_day = false;
    } else if (KindLetter(value, &c) && shifts.IsFree(static_cast<char>(c))) {
      t->saturday_free_day = true;
    } else {
      const std::string free = platform::cp437_to_utf8(std::string(1, static_cast<char>(shifts.letter[FREE])));
      return {"sabato: the free day's letter (" + free + ") or \"no\"",
              "sabato: la lettera del libero (" + std::string(1, static_cast<char>(shifts.letter[FREE])) + ") o \"no\""};
    }
    return {};
  }
  int n = 0;
  // Rest is in hours and may be 0, up to 48. The three run lengths are in days and go from 1 to
  // MAXGIO.
  const int lo = key == "riposo" ? 0 : 1, hi = key == "riposo" ? 48 : MAXGIO;
  if (!Number(value, lo, hi, &n)) return NotANumber(key, value, lo, hi);
  (key == "riposo" ? t->rest_hours : key == "di fila" ? t->most_run : key == "min di fila" ? t->fewest_run : t->fewest_free) = n;
  return {};
}

// For text the program holds in CP437 that goes into the file or into an English message.
std::string Utf8(const std::string& cp437) { return platform::cp437_to_utf8(cp437); }

}  // namespace

// Accepts "2/6" and "02/06" alike, and a year only with four digits, so "02/06/26" is refused.
// Without a year h->year is 0, which stands for a holiday of every year. *h is filled only when
// the whole date holds.
bool ParseHolidayDate(const std::string& text, ExtraHoliday* h) {
  const std::vector<std::string> parts = Split(text, '/');
  if (parts.size() != 2 && parts.size() != 3) return false;
  int day = 0, month = 0, year = 0;
  if (parts[0].size() > 2 || parts[1].size() > 2 || !Number(parts[0], 1, 31, &day) || !Number(parts[1], 1, 12, &month))
    return false;
  if (parts.size() == 3 && (parts[2].size() != 4 || !Number(parts[2], 1, 9999, &year))) return false;
  // 29/02 every year holds in the years that have it.
  const date first{static_cast<short>(year ? year : 2000), 1, static_cast<unsigned char>(month)};
  // The year 2000 is a leap year, so "29/02" without a year passes, while "29/02/2023" and "31/04"
  // do not.
  if (day > lunmes(first)) return false;
  h->day = day;
  h->month = month;
  h->year = year;
  return true;
}

// Hours become minutes, so 80-120 turns into 4800 and 7200. An open high end is passed on as
// NO_LIMIT itself, because multiplied by 60 it would no longer be the value that means no limit.
WorkerLimits WorkerValues::Limits() const {
  WorkerLimits l;
  l.shifts = shifts;
  l.never = never;
  l.days = days;
  l.minutes = {hours.low * 60, hours.high >= NO_LIMIT ? NO_LIMIT : hours.high * 60};
  std::copy(std::begin(shift), std::end(shift), l.shift);
  l.most_run = most_run;
  l.fewest_run = fewest_run;
  l.fewest_free = fewest_free;
  l.most_weekends = most_weekends;
  return l;
}

// The pointer goes into the view's own vector, so it holds only while the view lives and its
// workers do not change. Null means that no rule of that name applied.
const WorkerRules* RulesView::Worker(const std::string& name) const {
  const auto at = at_.find(name);
  return at == at_.end() ? nullptr : &workers[at->second];
}

Result<TeamRules> TeamRules::Read(const char* path) {
  Result<TextLines> file = TextLines::Read(path);
  if (!file) return file.failure();
  return Of(std::move(*file));
}

TeamRules TeamRules::FromText(const std::string& bytes) { return Of(TextLines::FromBytes(bytes)); }

// Gives lines_ one entry for each line of file_, comments and blank lines included. The shared
// index is what lets Changed and Drop reach the right line of the file and lets View number its
// notices.
TeamRules TeamRules::Of(TextLines file) {
  TeamRules rules;
  rules.file_ = std::move(file);
  for (std::size_t i = 0; i < rules.file_.size(); ++i) {
    Text t;
    t.text = rules.file_[i];
    rules.Parse(t);
    rules.lines_.push_back(std::move(t));
  }
  return rules;
}

Status TeamRules::Write(const char* path) const { return file_.Write(path); }

// Comparing the text is enough, since kind and fields are derived from it. A missing file and an
// existing one without lines count as different.
bool TeamRules::SameLines(const TeamRules& other) const {
  if (exists() != other.exists() || lines_.size() != other.lines_.size()) return false;
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].text != other.lines_[i].text) return false;
  return true;
}

// Sorts a line by its first piece. "DI FILA; 6" becomes a Team line with head "di fila" and one
// field without a key; "NOME;giorni=10-14" becomes a Worker line whose field has key "giorni" and
// value "10-14". Values are not checked here, as that needs the shifts. Blank lines and those
// starting with '#' stay Other, which View passes over.
void TeamRules::Parse(Text& t) const {
  t.kind = Kind::Other;
  t.fields.clear();
  const std::string line = Trim(t.text);
  if (line.empty() || line[0] == '#') return;
  const std::vector<std::string> f = Split(line, ';');
  const std::string key = Fold(f[0]);
  const bool team = OneOf(key, TEAM_KEYS);
  t.kind = team ? Kind::Team : Kind::Worker;
  t.head = team ? key : Cp437Text(f[0]);
  for (std::size_t i = 1; i < f.size(); ++i) {
    const std::size_t eq = f[i].find('=');
    // Only a team's scalar values and a holiday's fields stand without a key.
    if (eq == std::string::npos || (team && key != "domenica")) {
      t.fields.push_back({"", f[i], "", UNKNOWN});
    } else {
      const std::string k = Trim(f[i].substr(0, eq));
      const std::string match = KeyOf(k);
      t.fields.push_back({k, Trim(f[i].substr(eq + 1)), match, WorkerKeyOf(match)});
    }
  }
  // A key alone, such as "riposo", has no field and is Bad. Team and Worker lines therefore have
  // at least one field, which AddHoliday, RemoveHoliday and Rename rely on.
  if (t.head.empty() || t.fields.empty()) t.kind = Kind::Bad;
}

// Takes the first piece from the text, not from head, so a name keeps the UTF-8 spelling it has in
// the file. Blanks around the separators are lost: "NOME ; giorni = 10" comes back as
// "NOME;giorni=10".
std::string TeamRules::Joined(const Text& t) {
  std::string s = Split(Trim(t.text), ';')[0];
  for (const Field& f : t.fields) s += ";" + (f.key.empty() ? f.value : f.key + "=" + f.value);
  return s;
}

// Applies the lines from top to bottom, so a later value replaces an earlier one: "riposo;11" and
// then "riposo;12" leave 12. A line counts whole or not at all; one with a fault adds a notice and
// changes nothing else. Holidays add up instead of replacing each other.
RulesView TeamRules::View(const Shifts& shifts, const lav* rows, int workers) const {
  RulesView v;
  // What reading found: a Ctrl-Z inside keeps every line from applying.
  bool blocked = false;
  for (const LineNotice& n : file_.notices()) {
    v.notices.push_back({n.line, n.text, n.italian, !n.blocking});
    blocked = blocked || n.blocking;
  }
  if (blocked) return v;
  // Counts the rows under each name. A name that is absent makes the line a mistake, and a count
  // above 1 earns a notice that the line applies to several workers.
  std::unordered_map<std::string, int> rows_named;
  for (int r = 0; r < workers; ++r) ++rows_named[rows[r].nom];
  // Tells whether at least one shift's description gives a time range; without one, an "ore" rule
  // is kept but gets a notice.
  bool hours = false;
  for (int s = 0; s < NSHIFT; ++s) {
    TimeRange range;
    hours = hours || FindTimeRange(shifts.desc[s], &range);
  }
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Text& t = lines_[i];
    const int line = static_cast<int>(i) + 1;
    auto tell = [&](const Problem& p, bool applied = false) { v.notices.push_back({line, p.en, p.it, applied}); };
    if (t.kind == Kind::Other) continue;
    if (t.kind == Kind::Bad) {
      tell({"a line is a team value (riposo;11) or a worker's rules (NAME;KEY=VALUE)",
            "una riga \x8A un valore della squadra (riposo;11) o le regole di un lavoratore (NOME;CHIAVE=VALORE)"});
      continue;
    }
    if (t.kind == Kind::Team) {
      std::vector<std::pair<std::string, std::string>> fields;
      for (const Field& f : t.fields) fields.emplace_back(f.key, f.value);
      // ReadTeamLine gets a copy, and v.team takes it over only once the whole line has been
      // accepted.
      TeamValues team = v.team;
      ExtraHoliday holiday;
      if (const Problem p = ReadTeamLine(t.head, fields, shifts, &team, &holiday)) {
        tell(p);
        continue;
      }
      v.team = team;
      if (t.head == "festa") {
        holiday.line = line;
        v.holidays.push_back(holiday);
      }
      continue;
    }
    const auto named = rows_named.find(t.head);
    if (named == rows_named.end()) {
      const std::string name = Utf8(t.head);
      tell({"\"" + name + "\" is the name of no worker", "\"" + t.head + "\" non \x8A il nome di nessun lavoratore"});
      continue;
    }
    // The index stored is the size before the new worker is added, which is exactly the place
    // emplace_back fills next. Several lines of one name share one entry.
    auto [at, fresh] = v.at_.try_emplace(t.head, v.workers.size());
    if (fresh) v.workers.emplace_back().name = t.head;
    WorkerRules& w = v.workers[at->second];
    // Keeps only the values, not the name or the line numbers, as the state to return to if a
    // later field of this line is refused.
    const WorkerValues before = w;
    Problem problem;
    bool timed = false;
    for (const Field& f : t.fields) {
      problem = f.key.empty() ? Problem{"\"" + f.value + "\" is not KEY=VALUE", It("\"" + f.value + "\"") + " non \x8A CHIAVE=VALORE"}
                              : ReadWorkerField(f.id, f.match, f.value, shifts, &w);
      if (problem) break;
      timed = timed || f.id == ORE;
    }
    if (problem) {
      tell(problem);
      // A worker made by this line is removed from both the index and the vector. It is the last
      // element, so the other indexes stay valid. A worker known from earlier lines stays and only
      // gets back the values held before this one.
      if (fresh) {
        v.at_.erase(at);
        v.workers.pop_back();
      } else {
        static_cast<WorkerValues&>(w) = before;
      }
      continue;
    }
    // Only lines that were applied are recorded, as refused ones have left the loop by now.
    w.lines.push_back(line);
    if (named->second > 1)
      tell({std::to_string(named->second) + " workers are named \"" + Utf8(t.head) + "\": the line applies to each",
            std::to_string(named->second) + " lavoratori si chiamano \"" + t.head + "\": la riga vale per ciascuno"},
           true);
    if (timed && !hours)
      tell({"ore: no shift's description gives hours", "ore: nessuna descrizione di turno d\x85 le ore"}, true);
  }
  // The notices from reading the file were put in first, so sorting merges them with those of the
  // rules. The stable sort keeps several notices of one line in the order they were found.
  std::stable_sort(v.notices.begin(), v.notices.end(), [](const RulesNotice& a, const RulesNotice& b) { return a.line < b.line; });
  return v;
}

// Without lines the result is the default limits. Rest goes from hours to minutes, 11 to 660, and
// a holiday of this month sets bit day - 1, so 2 June sets bit 1. Workers with the same name get
// the same limits, since rules are looked up by name; those without rules keep the defaults.
MonthLimits TeamRules::LimitsFor(const Month& m) const {
  MonthLimits l;
  if (lines_.empty()) return l;
  const RulesView v = View(m.shifts, m.row, m.workers);
  l.rest = v.team.rest_hours * 60;
  l.most_run = v.team.most_run;
  l.fewest_run = v.team.fewest_run;
  l.fewest_free = v.team.fewest_free;
  l.saturday_free_day = v.team.saturday_free_day;
  l.sundays_staffed = v.team.sundays_staffed;
  std::copy_n(v.team.sunday, NSHIFT, l.sunday);
  for (const ExtraHoliday& h : v.holidays)
    if (h.On(m.month, m.year)) l.holidays |= 1u << (h.day - 1);
  for (int r = 0; r < std::clamp(m.workers, 0, MAXLAV); ++r)
    if (const WorkerRules* w = v.Worker(m.row[r].nom)) l.worker[r] = w->Limits();
  return l;
}

// A month holding little more than its date is enough, since holiday lines depend on neither
// letters nor names. Lines that fail against it only produce notices, which are dropped here.
std::uint32_t TeamRules::HolidaysOf(int month, int year) const {
  Month m;
  m.month = month;
  m.year = year;
  return LimitsFor(m).holidays;
}

// The file gets its copy of the text before t is moved into lines_; after the move t.text could no
// longer be relied on.
void TeamRules::Append(std::string text) {
  Text t;
  t.text = std::move(text);
  Parse(t);
  file_.Append(t.text);
  lines_.push_back(std::move(t));
}

// Call it after editing a line's fields. The new text is built first, as Joined still needs the
// old one for the head, and then parsed again so that kind and fields agree with it. A line left
// without fields would parse as Bad, so Unset drops it instead.
void TeamRules::Changed(std::size_t i) {
  Text& t = lines_[i];
  t.text = Joined(t);
  Parse(t);
  file_.Replace(i, t.text);
}

// The lines after i move down by one, so a loop that drops lines has to run from the end, as Unset
// and RemoveHoliday do.
void TeamRules::Drop(std::size_t i) {
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
  file_.Erase(i);
}

// Starts a new file with comment lines showing the syntax. Callers run it after their value has
// been accepted, so a refused one does not leave a header behind.
void TeamRules::Begin() {
  if (file_.exists()) return;
  for (const char* s : {"# Regole della squadra. Righe della squadra: riposo;11  di fila;6  liberi di fila;2",
                        "# sabato;L (o no)  domenica;A=1;B=1  festa;02/06;Festa della Repubblica (o gg/mm/aaaa).",
                        "# Righe di un lavoratore: NOME;turni=AB;giorni=10-14;ore=80-120;C=0-4;mai=sa,me;",
                        "# di fila=5;min di fila=2;liberi di fila=2;fine settimana=2"})
    Append(s);
}

// Searches from the end because View lets later lines win: the last line of a head is the one in
// force. Gives -1 when there is none.
int TeamRules::LastLine(Kind kind, const std::string& head) const {
  for (std::size_t i = lines_.size(); i-- > 0;)
    if (lines_[i].kind == kind && lines_[i].head == head) return static_cast<int>(i);
  return -1;
}

// Name, key and value come in CP437; an empty name means a team value. The value is first read
// into a scratch object by the same functions View uses, so one they refuse changes no line.
// Holidays are turned away here and go through AddHoliday.
Status TeamRules::Set(const std::string& name, const std::string& key, const std::string& value, const Shifts& shifts) {
  const std::string k = Utf8(key), val = Utf8(value);
  if (name.empty()) {
    const std::string team = Fold(k);
    if (!OneOf(team, TEAM_KEYS) || team == "festa") return Fail("no team value is called \"" + k + "\"");
    std::vector<std::pair<std::string, std::string>> fields = {{"", val}};
    std::string letter;
    // Takes one shift at a time, as "A=1". Without '=' the letter stays empty, and ReadTeamLine
    // refuses the field.
    if (team == "domenica") {
      const std::size_t eq = val.find('=');
      letter = eq == std::string::npos ? std::string() : Trim(val.substr(0, eq));
      fields = {{letter, eq == std::string::npos ? val : Trim(val.substr(eq + 1))}};
    }
    TeamValues scratch;
    ExtraHoliday none;
    if (const Problem p = ReadTeamLine(team, fields, shifts, &scratch, &none)) return Fail(p.en);
    Begin();
    const int at = LastLine(Kind::Team, team);
    if (at < 0) {
      Append(team + ";" + (letter.empty() ? fields[0].second : letter + "=" + fields[0].second));
      return {};
    }
    Text& t = lines_[at];
    if (team != "domenica") {
      t.fields = {{"", fields[0].second, "", UNKNOWN}};
    } else {
      // Other shifts on the line are kept: setting B=2 on "domenica;A=1" gives "domenica;A=1;B=2".
      auto same = std::find_if(t.fields.begin(), t.fields.end(), [&](const Field& f) { return f.key == letter; });
      if (same != t.fields.end())
        same->value = fields[0].second;
      else
        t.fields.push_back({letter, fields[0].second, letter, LETTER});
    }
    Changed(at);
    return {};
  }
  const std::string wanted = KeyOf(k);
  WorkerValues scratch;
  if (const Problem p = ReadWorkerField(WorkerKeyOf(wanted), wanted, val, shifts, &scratch)) return Fail(p.en);
  Begin();
  int last = -1;
  // Goes backwards over lines and fields, so the first match is the one read last by View. With
  // "NOME;giorni=14" above "NOME;ore=80", setting giorni changes the upper line, while setting mai
  // finds no match and is added to the lower one, remembered in last.
  for (std::size_t i = lines_.size(); i-- > 0;) {
    Text& t = lines_[i];
    if (t.kind != Kind::Worker || t.head != name) continue;
    if (last < 0) last = static_cast<int>(i);
    for (auto f = t.fields.rbegin(); f != t.fields.rend(); ++f)
      if (!f->key.empty() && f->match == wanted) {
        f->value = val;
        Changed(i);
        return {};
      }
  }
  if (last >= 0) {
    lines_[last].fields.push_back({k, val, wanted, WorkerKeyOf(wanted)});
    Changed(last);
    return {};
  }
  Append(Utf8(name) + ";" + k + "=" + val);
  return {};
}

// Removes the value wherever it stands, because an earlier occurrence left behind would come back
// into force. The count is of lines for a team value dropped whole, and of fields for a worker's
// key or a single Sunday letter. letter has a use only with "domenica".
int TeamRules::Unset(const std::string& name, const std::string& key, const std::string& letter) {
  const std::string k = Utf8(key), l = Utf8(letter);
  const std::string team = Fold(k), wanted = KeyOf(k);
  int n = 0;
  for (std::size_t i = lines_.size(); i-- > 0;) {
    Text& t = lines_[i];
    const bool mine = name.empty() ? t.kind == Kind::Team && t.head == team : t.kind == Kind::Worker && t.head == name;
    if (!mine) continue;
    // Scalar team lines hold nothing else worth keeping, so the line goes. With a letter,
    // "domenica" continues below and loses only that letter's fields.
    if (name.empty() && (team != "domenica" || l.empty())) {
      Drop(i);
      ++n;
      continue;
    }
    const std::size_t before = t.fields.size();
    std::erase_if(t.fields, [&](const Field& f) { return name.empty() ? f.key == l : !f.key.empty() && f.match == wanted; });
    if (t.fields.size() == before) continue;
    n += static_cast<int>(before - t.fields.size());
    if (t.fields.empty())
      Drop(i);
    else
      Changed(i);
  }
  return n;
}

// Days are compared as dates, not as text, so "2/6" finds an existing "02/06". The year counts
// too: "02/06" and "02/06/2026" are separate holidays. An existing day only has its description
// replaced, or removed when the new one is empty.
Status TeamRules::AddHoliday(const std::string& when, const std::string& description) {
  ExtraHoliday h;
  if (!ParseHolidayDate(when, &h)) return Fail("\"" + when + "\" is not a day (dd/mm or dd/mm/yyyy)");
  Begin();
  const std::string text = Utf8(description);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    Text& t = lines_[i];
    ExtraHoliday other;
    if (t.kind != Kind::Team || t.head != "festa" || !ParseHolidayDate(t.fields[0].value, &other)) continue;
    if (other.day != h.day || other.month != h.month || other.year != h.year) continue;
    if ((t.fields.size() > 1 ? t.fields[1].value : std::string()) == text) return {};
    t.fields.resize(1);
    if (!text.empty()) t.fields.push_back({"", text, "", UNKNOWN});
    Changed(i);
    return {};
  }
  Append("festa;" + when + (text.empty() ? "" : ";" + text));
  return {};
}

// Takes away the lines with the same day, month and year; "02/06" does not touch "02/06/2026". An
// unreadable date removes nothing and gives 0.
int TeamRules::RemoveHoliday(const std::string& when) {
  ExtraHoliday h;
  if (!ParseHolidayDate(when, &h)) return 0;
  int n = 0;
  for (std::size_t i = lines_.size(); i-- > 0;) {
    const Text& t = lines_[i];
    ExtraHoliday other;
    if (t.kind == Kind::Team && t.head == "festa" && ParseHolidayDate(t.fields[0].value, &other) &&
        other.day == h.day && other.month == h.month && other.year == h.year) {
      Drop(i);
      ++n;
    }
  }
  return n;
}

int TeamRules::Rename(const std::string& from, const std::string& to) {
  int n = 0;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    Text& t = lines_[i];
    // A Worker line has at least one field, so its text contains a ';' and the search below finds
    // one.
    if (t.kind != Kind::Worker || t.head != from) continue;
    // Only the name changes: the rest stays written as it was.
    t.text = Utf8(to) + t.text.substr(t.text.find(';'));
    // Parsing again gives the line its new head; without it Set and Unset would still find it
    // under the old name.
    Parse(t);
    file_.Replace(i, t.text);
    ++n;
  }
  return n;
}

// Writes only what differs between from and to, so untouched lines keep their wording. Edits made
// before a failure remain; nothing is rolled back.
Status TeamRules::ChangeTeam(const TeamValues& from, const TeamValues& to, const Shifts& shifts) {
  const TeamValues none;
  auto number = [&](const char* key, int was, int now, int default_value) -> Status {
    if (was == now) return {};
    // A number back at its default is removed instead of written, so the file states only
    // departures from the defaults.
    if (now == default_value) {
      Unset("", key);
      return {};
    }
    return Set("", key, std::to_string(now), shifts);
  };
  // The list is built in full before the loop looks at it, so all four numbers are tried even when
  // the first one fails.
  for (const Status& s : {number("riposo", from.rest_hours, to.rest_hours, none.rest_hours),
                         number("di fila", from.most_run, to.most_run, none.most_run),
                         number("min di fila", from.fewest_run, to.fewest_run, none.fewest_run),
                         number("liberi di fila", from.fewest_free, to.fewest_free, none.fewest_free)})
    if (!s) return s;
  if (from.saturday_free_day != to.saturday_free_day) {
    if (to.saturday_free_day)
      Unset("", "sabato");
    else if (Status s = Set("", "sabato", "no", shifts); !s)
      return s;
  }
  if (!to.sundays_staffed) {
    if (from.sundays_staffed) Unset("", "domenica");
    return {};
  }
  for (int k = 0; k < NSHIFT; ++k) {
    // Newly staffed, only the figures asked for are written.
    if (from.sundays_staffed ? from.sunday[k] == to.sunday[k] : to.sunday[k] == 0) continue;
    // The letter is in CP437 here, and Set turns it into the file's UTF-8.
    const std::string letter(1, static_cast<char>(shifts.letter[k]));
    if (Status s = Set("", "domenica", letter + "=" + std::to_string(to.sunday[k]), shifts); !s) return s;
  }
  return {};
}

// Works like ChangeTeam for one worker: a changed value goes through Set, and one back at its
// default becomes an empty text, which makes key call Unset. All keys are tried before the first
// failure is returned.
Status TeamRules::ChangeWorker(const std::string& name, const WorkerValues& from, const WorkerValues& to,
                               const Shifts& shifts) {
  const WorkerValues none;
  // A key: its text now (empty: the default) and whether it changed.
  auto key = [&](const std::string& k, bool changed, const std::string& now) -> Status {
    if (!changed) return {};
    if (now.empty()) {
      Unset(name, k);
      return {};
    }
    return Set(name, k, now, shifts);
  };
  // Default values differ by key: 0 for the run lengths, NO_LIMIT for the weekends, where 0 is a
  // real limit.
  auto count = [](int v, int none_value) { return v == none_value ? std::string() : std::to_string(v); };
  std::vector<Status> done = {
      key("turni", from.shifts != to.shifts, to.shifts == none.shifts ? "" : ShiftLetters(to.shifts, shifts)),
      key("giorni", !(from.days == to.days), RangeText(to.days, MAXGIO)),
      key("ore", !(from.hours == to.hours), RangeText(to.hours, MAX_HOURS)),
      key("mai", from.never != to.never, WeekdaysText(to.never)),
      key("di fila", from.most_run != to.most_run, count(to.most_run, 0)),
      key("min di fila", from.fewest_run != to.fewest_run, count(to.fewest_run, 0)),
      key("liberi di fila", from.fewest_free != to.fewest_free, count(to.fewest_free, 0)),
      key("fine settimana", from.most_weekends != to.most_weekends, count(to.most_weekends, NO_LIMIT))};
  for (int k = 0; k < NSHIFT; ++k)
    done.push_back(key(std::string(1, static_cast<char>(shifts.letter[k])), !(from.shift[k] == to.shift[k]),
                       RangeText(to.shift[k], MAXGIO)));
  for (const Status& s : done)
    if (!s) return s;
  return {};
}

std::string HolidayDateText(const ExtraHoliday& h) {
  char s[16];
  if (h.year)
    std::snprintf(s, sizeof s, "%02d/%02d/%04d", h.day, h.month, h.year);
  else
    std::snprintf(s, sizeof s, "%02d/%02d", h.day, h.month);
  return s;
}

// Writes what ReadRange reads: {0, 14} gives "14" and {10, 14} gives "10-14". With a low end of
// 10, no high limit and most 31, it gives "10-31", since an open end has no notation of its own.
// An unlimited range gives an empty text, which callers take as nothing to write.
std::string RangeText(const CountRange& r, int most) {
  if (!r.Any()) return {};
  if (r.low == 0) return std::to_string(r.high);
  return std::to_string(r.low) + "-" + std::to_string(std::min(r.high, most));
}

std::string ShiftLetters(std::uint8_t shifts, const Shifts& letters) {
  std::string s;
  for (int k = 0; k < NSHIFT; ++k)
    if (shifts >> k & 1) s += static_cast<char>(letters.letter[k]);
  return s;
}

// Days come out in week order however they were written: 36 has bits 2 and 5 and gives "me,sa".
std::string WeekdaysText(std::uint8_t never) {
  std::string s;
  for (int d = 0; d < 7; ++d)
    if (never >> d & 1) s += (s.empty() ? "" : ",") + std::string(WEEKDAYS[d]);
  return s;
}

// Lists the rules in force in the file's own notation, but in CP437 and merged: several lines of
// one worker become one. The scalar team values appear even at their defaults.
std::vector<std::string> RulesText(const RulesView& v, const Shifts& shifts) {
  const TeamValues& t = v.team;
  std::vector<std::string> out = {
      "riposo;" + std::to_string(t.rest_hours), "di fila;" + std::to_string(t.most_run),
      "min di fila;" + std::to_string(t.fewest_run), "liberi di fila;" + std::to_string(t.fewest_free),
      "sabato;" + (t.saturday_free_day ? std::string(1, static_cast<char>(shifts.letter[FREE])) : std::string("no"))};
  if (t.sundays_staffed) {
    // Shifts with a Sunday figure of 0 are left out.
    std::string sunday = "domenica";
    for (int s = 0; s < NSHIFT; ++s)
      if (t.sunday[s] > 0) sunday += ";" + std::string(1, static_cast<char>(shifts.letter[s])) + "=" + std::to_string(t.sunday[s]);
    out.push_back(sunday);
  }
  for (const ExtraHoliday& h : v.holidays)
    out.push_back("festa;" + HolidayDateText(h) + (h.description.empty() ? "" : ";" + h.description));
  for (const WorkerRules& w : v.workers) {
    std::string line = w.name;
    auto add = [&](const std::string& key, const std::string& value) {
      if (!value.empty()) line += ";" + key + "=" + value;
    };
    // 0x0F has the bits of all four shifts set, which is no restriction, so it is not listed.
    if (w.shifts != 0x0F) add("turni", ShiftLetters(w.shifts, shifts));
    add("giorni", RangeText(w.days, MAXGIO));
    add("ore", RangeText(w.hours, MAX_HOURS));
    for (int s = 0; s < NSHIFT; ++s)
      add(std::string(1, static_cast<char>(shifts.letter[s])), RangeText(w.shift[s], MAXGIO));
    add("mai", WeekdaysText(w.never));
    if (w.most_run) add("di fila", std::to_string(w.most_run));
    if (w.fewest_run) add("min di fila", std::to_string(w.fewest_run));
    if (w.fewest_free) add("liberi di fila", std::to_string(w.fewest_free));
    if (w.most_weekends < NO_LIMIT) add("fine settimana", std::to_string(w.most_weekends));
    // A worker whose values are all at their defaults adds nothing after the name and gets no
    // line.
    if (line != w.name) out.push_back(line);
  }
  return out;
}
