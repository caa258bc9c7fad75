// The team's own rules: the file "Regole.txt" of a data folder, read and
// written as Assenze.txt is, as a file of lines (text_lines.h: kept as a
// person wrote it, byte for byte where the program changes nothing,
// comments and lines it does not know included). Fields are separated by ';', blanks
// around a field are ignored, '#' starts a comment line.
//
// Team lines (without one, the value in brackets):
//   riposo;11            fewest hours from the end of a shift to the start of
//                        the next (11)
//   di fila;6            most days worked in a row (6)
//   min di fila;2        fewest days worked in a row (1: no rule)
//   liberi di fila;2     fewest free days in a row between two runs (1)
//   sabato;L | sabato;no a worked Saturday earns a free weekday (L: yes)
//   domenica;A=1;B=1     figures of Sundays and holidays, by shift letter
//                        (none: nobody works them)
//   festa;02/06;Festa della Repubblica
//                        an extra holiday every year (dd/mm) or once
//                        (dd/mm/yyyy)
// Worker lines, NAME;KEY=VALUE[;KEY=VALUE...], the name matched as in
// Assenze.txt; a worker's lines add up, a key given again taking the later
// value:
//   turni=AB             the only shifts the worker does
//   giorni=10-14         fewest and most days worked in the month (giorni=14:
//                        at most 14)
//   ore=80-120           fewest and most hours, from the descriptions' hours
//   C=0-4                fewest and most of shift C (any shift letter)
//   mai=sa,me            weekdays never worked (lu ma me gi ve sa do)
//   di fila=5, min di fila=2, liberi di fila=2
//                        the worker's own run limits, over the team's
//   fine settimana=2     most weekends (Saturday or Sunday) worked
// A line that does not read or does not stand for the month (an unknown
// key, a letter that is no shift, a range whose low end passes its high
// end, a name that matches nobody) is told with its line and not applied;
// the rest of the file is.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "DATA/date.h"
#include "platform/result.h"
#include "rota/core/month.h"
#include "rota/core/rules/limits.h"
#include "rota/core/text_lines.h"

inline constexpr char RULES_FILE[] = "Regole.txt";

// Something the file says that cannot stand: its line is not applied.
struct RulesNotice {
  int line = 0;         // 1-based; 0: the file as a whole
  std::string text;     // plain English (UTF-8), for standard error
  std::string italian;  // the same in Italian (code page 437), for the window
  bool applied = false;  // told only: the line still applies
};

struct TeamValues {
  int rest_hours = 11;
  int most_run = 6, fewest_run = 1, fewest_free = 1;
  bool saturday_free_day = true;
  bool sundays_staffed = false;
  int sunday[NSHIFT] = {};
  bool operator==(const TeamValues&) const = default;
};

struct ExtraHoliday {
  int day = 0, month = 0;
  int year = 0;              // 0: every year
  std::string description;   // code page 437
  int line = 0;
  bool On(int m, int y) const { return month == m && (year == 0 || year == y); }
};

// What a worker's lines set. Letters are read with the month's shifts:
// shift s is bit s.
struct WorkerValues {
  std::uint8_t shifts = 0x0F;
  CountRange days, hours;  // hours in whole hours
  CountRange shift[NSHIFT];
  std::uint8_t never = 0;  // bit w: weekday w (0 Monday)
  int most_run = 0, fewest_run = 0, fewest_free = 0;  // 0: the team's
  int most_weekends = NO_LIMIT;
  bool operator==(const WorkerValues&) const = default;

  WorkerLimits Limits() const;
  bool Any() const { return !(*this == WorkerValues()); }  // some rule is set
};

// A worker's rules, the lines of one name taken together.
struct WorkerRules : WorkerValues {
  std::string name;  // code page 437
  std::vector<int> lines;  // the lines applied
};

// The file as it applies to a team: its values, the lines that stand.
struct RulesView {
  TeamValues team;
  std::vector<ExtraHoliday> holidays;
  std::vector<WorkerRules> workers;  // by name, in the order of their first line
  std::vector<RulesNotice> notices;  // by line

  const WorkerRules* Worker(const std::string& name) const;

 private:
  friend class TeamRules;
  std::unordered_map<std::string, std::size_t> at_;  // the entry of each name in workers
};

class TeamRules {
 public:
  // No file: every value its default.
  TeamRules() = default;

  // The file at path (found whatever its case). A missing file gives the
  // defaults; one that exists and cannot be read fails with the reason.
  static Result<TeamRules> Read(const char* path);
  // The rules of a file's bytes, as Read takes them.
  static TeamRules FromText(const std::string& bytes);
  // Writes the file to path, crash-safe, each line the changes left as it
  // was read (text_lines.h); fails, writing nothing, for a file read with a
  // Ctrl-Z inside.
  Status Write(const char* path) const;

  bool exists() const { return file_.exists(); }
  // False when a rewrite would lose what the file holds (a Ctrl-Z inside).
  bool Rewritable() const { return file_.rewritable(); }
  // The same lines, one by one, as other's.
  bool SameLines(const TeamRules& other) const;
  std::size_t lines() const { return lines_.size(); }

  // The file as it applies to a team with these shifts and workers.
  RulesView View(const Shifts& shifts, const lav* rows, int workers) const;
  // The limits the rules hold month m to: its workers matched by name, the
  // extra holidays of its days.
  MonthLimits LimitsFor(const Month& m) const;
  // The extra holidays of a month: bit d-1 for day d.
  std::uint32_t HolidaysOf(int month, int year) const;

  // Changes, for a team with these shifts; each keeps every other line as
  // it was and fails, changing nothing, with the reason (English) when the
  // value does not read. key and value as a line of the file has them
  // ("di fila", "10-14"); name empty: a team value.
  //   Set: the line that has the key (the last one) takes the value, else
  //   the name's last line takes the key, else a new line does. For the
  //   team's "domenica" the value is LETTER=FIGURE.
  Status Set(const std::string& name, const std::string& key, const std::string& value, const Shifts& shifts);
  // Takes the key off the name's lines (the team's: its lines go), a line
  // left with only a name going too; "domenica" with a letter takes that
  // letter's figure. Gives the fields or lines taken off.
  int Unset(const std::string& name, const std::string& key, const std::string& letter = "");
  // An extra holiday (dd/mm or dd/mm/yyyy): a new line, or the line of the
  // same date with the new description; Remove takes that date's lines off.
  Status AddHoliday(const std::string& date, const std::string& description);
  int RemoveHoliday(const std::string& date);
  // Worker lines of name from renamed to: the name changes, nothing else.
  int Rename(const std::string& from, const std::string& to);

  // The file changed so that the team's values, or the rules of the worker
  // named name, go from `from` to `to`, a key at a time: a key whose value
  // changed is set, or taken off where the new value is its default; the
  // keys that did not change keep their lines as they are.
  Status ChangeTeam(const TeamValues& from, const TeamValues& to, const Shifts& shifts);
  Status ChangeWorker(const std::string& name, const WorkerValues& from, const WorkerValues& to, const Shifts& shifts);

  // A line of the file as its text (UTF-8), for a test.
  const std::string& Line(std::size_t i) const { return lines_[i].text; }

 private:
  struct Field {
    std::string key;    // as read, blanks around it gone
    std::string value;
    std::string match;  // the key as keys are matched
    int id = 0;         // which key it is
  };
  enum class Kind { Other, Team, Worker, Bad };
  struct Text {
    std::string text;  // UTF-8, as read or as made
    Kind kind = Kind::Other;
    std::string head;  // the team key (folded) or the worker's name (code page 437)
    std::vector<Field> fields;  // after the head
  };

  static TeamRules Of(TextLines file);
  void Parse(Text& t) const;
  static std::string Joined(const Text& t);
  void Append(std::string text);
  void Changed(std::size_t i);  // line i's fields changed: its text made again
  void Drop(std::size_t i);
  void Begin();  // a new file's opening comments
  int LastLine(Kind kind, const std::string& head) const;

  TextLines file_;
  std::vector<Text> lines_;  // what each line of file_ says
};

// "02/06" or "02/06/2027" as an extra holiday's day; false otherwise.
bool ParseHolidayDate(const std::string& text, ExtraHoliday* h);
// The day as the file writes it: "02/06", "02/06/2027".
std::string HolidayDateText(const ExtraHoliday& h);

// The most hours a month's range may name.
inline constexpr int MAX_HOURS = MAXGIO * 24;

// Values as the file writes them (code page 437): "10-14", "14" (at most),
// "10-31" (at least, most being the highest the key takes), "" for no
// limit; "AB" for shifts 0 and 1; "sa,me".
std::string RangeText(const CountRange& r, int most);
std::string ShiftLetters(std::uint8_t shifts, const Shifts& letters);
std::string WeekdaysText(std::uint8_t never);

// The rules as they apply, as lines of the file (code page 437): every team
// value (the defaults too), the extra holidays, then a line for each worker
// with what their lines set.
std::vector<std::string> RulesText(const RulesView& view, const Shifts& shifts);
