// rules | rules set [NAME] KEY=VALUE... | rules unset [NAME] KEY... |
// rules holiday add DATE [DESCRIPTION] | rules holiday remove DATE: the
// folder's Regole.txt as the program reads it, and changed one line at a
// time with the folder's lock. The workers and letters come from Orsel.Cfg.
#include <optional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "rota/cli/command.h"
#include "rota/cli/month_input.h"
#include "rota/cli/rules_input.h"
#include "rota/cli/session.h"
#include "rota/core/absences.h"
#include "rota/core/config_file.h"
#include "rota/core/team_rules.h"

// Named, not anonymous: the subcommands share one translation unit.
namespace rules_command {

// The team's keys that take a value of their own ("domenica" takes the
// figures LETTER=N that follow it).
constexpr const char* TEAM_VALUES[] = {"riposo", "di fila", "min di fila", "liberi di fila", "sabato"};
constexpr char SUNDAY[] = "domenica";

bool IsTeamValue(const std::string& word) {
  for (const char* k : TEAM_VALUES)
    if (word == k) return true;
  return false;
}

// What a word of the command line may not hold, since the file's lines
// would change their meaning; empty when it can stand.
std::string Unfit(const std::string& word) {
  if (word.find_first_of(";\r\n\x1A") != std::string::npos) return "holds ';', a line end or a Ctrl-Z";
  return {};
}

// The folder's file, read with the lock held; false (told) when it cannot be.
bool ReadFile(TeamRules* rules) {
  Result<TeamRules> read = TeamRules::Read(RULES_FILE);
  if (!read) {
    std::fprintf(stderr, "orsel-cli: %s; nothing was written\n", read.why().c_str());
    return false;
  }
  *rules = std::move(*read);
  return true;
}

// The file written when the change changed it; "already so" otherwise.
int WriteChanged(const TeamRules& before, const TeamRules& after, const std::string& what) {
  if (after.SameLines(before)) {
    std::printf("%s: already so: %s\n", RULES_FILE, what.c_str());
    return EXIT_DONE;
  }
  if (const Status wrote = after.Write(RULES_FILE); !wrote) {
    std::fprintf(stderr, "orsel-cli: %s; nothing was written\n", wrote.why().c_str());
    return EXIT_FAILED;
  }
  std::printf("%s: %s\n", RULES_FILE, what.c_str());
  return EXIT_DONE;
}

// NAME, when the words start with one: a worker of Orsel.Cfg (code page
// 437). Gives false, told, for a name that matches nobody.
bool Worker(const Month& team, const std::string& word, std::string* name) {
  *name = Cp437Text(word);
  for (int r = 0; r < team.workers; ++r)
    if (*name == team.row[r].nom) return true;
  std::fprintf(stderr, "orsel-cli: no worker of %s is named \"%s\"; nothing was written\n", CONFIG_FILE, word.c_str());
  return false;
}

// What a change of workers' or team values is checked against, read with
// the folder held: the team of Orsel.Cfg, the worker named (when one is
// given) and the file. Empty, told, when any of them fails.
struct ChangeBase {
  Month team;
  std::string name;
  TeamRules rules;
};
std::optional<ChangeBase> StartChange(bool even_if_open, const std::string* worker) {
  if (!HoldFolder(even_if_open)) return std::nullopt;
  std::optional<Month> team = FolderTeam(TeamUse::Written);
  if (!team) return std::nullopt;
  ChangeBase base{std::move(*team), {}, {}};
  if (worker && !Worker(base.team, *worker, &base.name)) return std::nullopt;
  if (!ReadFile(&base.rules)) return std::nullopt;
  return base;
}

struct ShowCommand {
  int operator()() const {
    const Month team = *FolderTeam(TeamUse::Read);
    const TeamRules rules = ReadRules(team);
    for (const std::string& line : RulesText(rules.View(team.shifts, team.row, team.workers), team.shifts))
      PrintLine(stdout, line);
    return EXIT_DONE;
  }
};

struct SetCommand {
  std::vector<std::string> words;
  bool even_if_open = false;

  int operator()() const {
    for (const std::string& w : words)
      if (const std::string why = Unfit(w); !why.empty()) {
        std::fprintf(stderr, "orsel-cli: \"%s\" %s; nothing was written\n", w.c_str(), why.c_str());
        return EXIT_USAGE;
      }
    // NAME KEY=VALUE..., domenica LETTER=N..., or the team's KEY=VALUE...
    const bool named = words.front().find('=') == std::string::npos;
    const bool sunday = named && words.front() == SUNDAY;
    if (named && words.size() < 2) {
      std::fprintf(stderr, "orsel-cli: %s needs KEY=VALUE after it\n", words.front().c_str());
      return EXIT_USAGE;
    }
    std::optional<ChangeBase> base = StartChange(even_if_open, named && !sunday ? &words.front() : nullptr);
    if (!base) return EXIT_FAILED;
    const Month& team = base->team;
    const std::string& name = base->name;
    TeamRules& rules = base->rules;
    const TeamRules before = rules;
    std::string said;
    for (std::size_t i = named ? 1 : 0; i < words.size(); ++i) {
      const std::string& w = words[i];
      const std::size_t eq = w.find('=');
      if (eq == std::string::npos) {
        std::fprintf(stderr, "orsel-cli: \"%s\" is not KEY=VALUE; nothing was written\n", w.c_str());
        return EXIT_USAGE;
      }
      const std::string key = sunday ? SUNDAY : w.substr(0, eq), value = sunday ? w : w.substr(eq + 1);
      if (const Status set = rules.Set(name, Cp437Text(key), Cp437Text(value), team.shifts); !set) {
        std::fprintf(stderr, "orsel-cli: %s; nothing was written\n", set.why().c_str());
        return EXIT_FAILED;
      }
      said += (said.empty() ? "" : ", ") + w;
    }
    if (named) said = words.front() + (sunday ? " " : ": ") + said;
    const int done = WriteChanged(before, rules, "set " + said);
    if (done == EXIT_DONE) TellRules(rules, team);
    return done;
  }
};

struct UnsetCommand {
  std::vector<std::string> words;
  bool even_if_open = false;

  int operator()() const {
    // NAME KEY..., domenica LETTER..., or the team's KEY...
    const bool sunday = words.front() == SUNDAY;
    const bool named = !sunday && !IsTeamValue(words.front());
    if (named && words.size() < 2) {
      std::fprintf(stderr, "orsel-cli: no team value is called \"%s\" (a worker's name needs KEY after it)\n",
                   words.front().c_str());
      return EXIT_USAGE;
    }
    std::optional<ChangeBase> base = StartChange(even_if_open, named ? &words.front() : nullptr);
    if (!base) return EXIT_FAILED;
    const std::string& name = base->name;
    TeamRules& rules = base->rules;
    const TeamRules before = rules;
    int taken = 0;
    if (sunday && words.size() == 1) taken = rules.Unset("", SUNDAY);
    for (std::size_t i = named || sunday ? 1 : 0; i < words.size(); ++i) {
      const std::string key = Cp437Text(words[i]);
      if (!named && !sunday && !IsTeamValue(words[i])) {
        std::fprintf(stderr, "orsel-cli: no team value is called \"%s\"; nothing was written\n", words[i].c_str());
        return EXIT_USAGE;
      }
      taken += sunday ? rules.Unset("", SUNDAY, key) : rules.Unset(name, key);
    }
    std::string said;
    for (const std::string& w : words) said += (said.empty() ? "" : " ") + w;
    if (taken == 0) {
      std::fprintf(stderr, "orsel-cli: %s sets nothing of %s; nothing was written\n", RULES_FILE, said.c_str());
      return EXIT_FAILED;
    }
    return WriteChanged(before, rules, "unset " + said);
  }
};

struct HolidayCommand {
  bool add = true;
  std::string day, description;
  bool even_if_open = false;

  int operator()() const {
    if (const std::string why = Unfit(description); !why.empty()) {
      std::fprintf(stderr, "orsel-cli: the description %s; nothing was written\n", why.c_str());
      return EXIT_USAGE;
    }
    ExtraHoliday h;
    if (!ParseHolidayDate(day, &h)) {
      std::fprintf(stderr, "orsel-cli: %s is not a day (dd/mm or dd/mm/yyyy)\n", day.c_str());
      return EXIT_USAGE;
    }
    if (!HoldFolder(even_if_open)) return EXIT_FAILED;
    TeamRules rules;
    if (!ReadFile(&rules)) return EXIT_FAILED;
    const TeamRules before = rules;
    const std::string when = HolidayDateText(h);
    if (add) {
      if (const Status added = rules.AddHoliday(when, Cp437Text(description)); !added) {
        std::fprintf(stderr, "orsel-cli: %s; nothing was written\n", added.why().c_str());
        return EXIT_FAILED;
      }
      return WriteChanged(before, rules, "holiday " + when + (description.empty() ? "" : " " + description));
    }
    if (rules.RemoveHoliday(when) == 0) {
      std::fprintf(stderr, "orsel-cli: %s holds no holiday on %s; nothing was written\n", RULES_FILE, when.c_str());
      return EXIT_FAILED;
    }
    return WriteChanged(before, rules, "holiday " + when + " removed");
  }
};

template <class C>
void RunRules(CLI::App* sub, std::shared_ptr<C> c, Action& action) {
  sub->callback([c, &action] { action = [c] { return (*c)(); }; });
}

}  // namespace rules_command

void RegisterRules(CLI::App& app, Action& action) {
  using namespace rules_command;
  CLI::App* sub = app.add_subcommand(
      "rules", "Print the team's rules of the folder's Regole.txt as the program reads them, or change one line");
  sub->require_subcommand(0, 1);
  sub->footer(
      "Without a command: every team value (the defaults too), the extra holidays and each worker's rules, as lines "
      "of the file; what cannot stand is told on standard error with its line.\n\n" +
      FindingsHelp());
  // Without a command of its own it prints; a command's callback runs first.
  sub->callback([sub, &action] {
    if (sub->get_subcommands().empty()) action = [] { return ShowCommand()(); };
  });

  auto set = std::make_shared<SetCommand>();
  CLI::App* s = sub->add_subcommand(
      "set", "Set the team's KEY=VALUE (riposo=12, 'di fila=6'), a worker's (NAME turni=AB giorni=10-14), or the "
             "Sunday figures (domenica A=1 B=1)");
  s->add_option("WORDS", set->words, "[NAME|domenica] KEY=VALUE...")->required();
  AddOpenWindowFlag(s, set->even_if_open);
  RunRules(s, set, action);

  auto unset = std::make_shared<UnsetCommand>();
  CLI::App* u = sub->add_subcommand(
      "unset", "Take off the team's KEY (back to its default), a worker's (NAME KEY...), or Sunday figures (domenica "
               "[LETTER...])");
  u->add_option("WORDS", unset->words, "[NAME|domenica] KEY...")->required();
  AddOpenWindowFlag(u, unset->even_if_open);
  RunRules(u, unset, action);

  CLI::App* h = sub->add_subcommand("holiday", "Add or remove an extra holiday (dd/mm every year, dd/mm/yyyy once)");
  h->require_subcommand(1);
  auto add = std::make_shared<HolidayCommand>();
  CLI::App* a = h->add_subcommand("add", "Add DATE [DESCRIPTION] (a holiday already there takes the description)");
  a->add_option("DATE", add->day, "dd/mm or dd/mm/yyyy")->required();
  a->add_option("DESCRIPTION", add->description, "Festa della Repubblica");
  AddOpenWindowFlag(a, add->even_if_open);
  RunRules(a, add, action);
  auto remove = std::make_shared<HolidayCommand>();
  remove->add = false;
  CLI::App* r = h->add_subcommand("remove", "Remove the holiday of DATE, written as it was added");
  r->add_option("DATE", remove->day, "dd/mm or dd/mm/yyyy")->required();
  AddOpenWindowFlag(r, remove->even_if_open);
  RunRules(r, remove, action);
}
