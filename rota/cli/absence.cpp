// absence list [MONTH YEAR] | add NAME FROM [TO] LETTER | remove NAME FROM
// [TO]: the folder's Assenze.txt read and kept from the command line, add
// and remove with the folder's lock. The workers and letters its lines are
// checked against come from Orsel.Cfg.
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "rota/cli/absence_input.h"
#include "rota/cli/command.h"
#include "rota/cli/month_input.h"
#include "rota/cli/session.h"

namespace {

// The folder's team and letters, for the month given (the month shown when
// none is).
std::optional<Month> Team(TeamUse use, int month = 0, int year = 0) {
  std::optional<Month> m = FolderTeam(use);
  // Only the month and year are replaced; workers and shifts remain those of the folder.
  if (m && month > 0) m->month = month, m->year = year;
  return m;
}

bool Date(const std::string& text, date* d) {
  if (ParseAbsenceDate(text, d)) return true;
  std::fprintf(stderr, "orsel-cli: %s is not a date (dd/mm/yyyy or yyyy-mm-dd)\n", text.c_str());
  return false;
}

// NAME FROM [TO]: the name as code page 437 and the days; false (told)
// when one is wrong.
bool Span(const std::string& name, const std::string& from, const std::string& to, Absence* a) {
  // The name is converted first and trimmed after, so the tests below see the very bytes that
  // would go into the file. A name of blanks alone ends up empty and is refused.
  a->name = Cp437Text(name);
  while (!a->name.empty() && a->name.back() == ' ') a->name.pop_back();
  while (!a->name.empty() && a->name.front() == ' ') a->name.erase(0, 1);
  if (a->name.empty()) {
    std::fprintf(stderr, "orsel-cli: the name is empty\n");
    return false;
  }
  if (!NameFitsAbsenceLine(a->name)) {
    std::fprintf(stderr,
                 "orsel-cli: the name %s cannot stand in %s: a name holds no ';', line end or Ctrl-Z and does not "
                 "start with '#'\n",
                 platform::cp437_to_utf8(a->name).c_str(), ABSENCE_FILE);
    return false;
  }
  if (!Date(from, &a->from)) return false;
  // With no last day the absence covers the first day alone. Equal days pass the order test below,
  // which refuses only a last day before the first.
  a->to = a->from;
  if (!to.empty() && !Date(to, &a->to)) return false;
  if (confdate(a->to, a->from) < 0) {
    std::fprintf(stderr, "orsel-cli: the last day %s is before the first %s\n", to.c_str(), from.c_str());
    return false;
  }
  return true;
}

int Write(const AbsenceBook& book) {
  const Status wrote = book.Write(ABSENCE_FILE);
  if (wrote) return EXIT_DONE;
  std::fprintf(stderr, "orsel-cli: %s; nothing was written\n", wrote.why().c_str());
  return EXIT_FAILED;
}

// Month 0 stands for no month given, and then every absence is listed.
struct ListCommand {
  int month = 0, year = 0;

  int operator()() const {
    const Month m = *Team(TeamUse::Read, month, year);
    AbsenceBook book;
    // The absences are printed even when they cannot be applied; only the exit code tells the
    // difference. An unreadable file leaves the book empty, so nothing is listed.
    const bool usable = ReadAbsences(m, &book);
    const date first = m.First(), last = m.Day(m.Days());
    // Two spans of days touch when each starts no later than the other ends: an absence from 30/01
    // to 02/02 is listed for January and for February.
    for (const Absence& a : book.absences())
      if (month == 0 || (confdate(a.from, last) <= 0 && confdate(first, a.to) <= 0))
        std::printf("%s\n", AbsenceLine(book, a).c_str());
    return usable ? EXIT_DONE : EXIT_FAILED;
  }
};

struct AddCommand {
  std::string name, from, to, letter;  // one day: to holds the letter
  bool even_if_open = false;

  int operator()() const {
    // The words are taken in order, so "Rossi 03/02/2027 F" leaves letter empty and puts F in to.
    // The kind is then read from to, and Span gets an empty last day.
    const bool one_day = letter.empty();
    const std::string& kind = one_day ? to : letter;
    Absence a;
    if (!Span(name, from, one_day ? "" : to, &a)) return EXIT_USAGE;
    if (!KindLetter(kind, &a.letter)) {
      std::fprintf(stderr, "orsel-cli: the kind %s is not one letter\n", kind.c_str());
      return EXIT_USAGE;
    }
    // Mistakes in the words have already ended the command with the usage code. The folder is held
    // before the file is read, so that reading, changing and writing the book all come after it.
    if (!HoldFolder(even_if_open)) return EXIT_FAILED;
    // A new file's kinds keep off the team's letters.
    const std::optional<Month> team = Team(TeamUse::Written);
    if (!team) return EXIT_FAILED;
    const Month& m = *team;
    Result<AbsenceBook> read = AbsenceBook::Read(ABSENCE_FILE);
    if (!read) {
      std::fprintf(stderr, "orsel-cli: %s\n", read.why().c_str());
      return EXIT_FAILED;
    }
    AbsenceBook book = std::move(*read);
    // A command run again does nothing more.
    if (const Absence* there = book.Find(a)) {
      std::printf("%s: already there, line %d: %s\n", ABSENCE_FILE, there->line, AbsenceLine(book, *there).c_str());
      return EXIT_DONE;
    }
    // Noted before the book is replaced by a new one, because the messages after the write still
    // need to know it.
    const bool created = !book.exists();
    std::vector<std::string> moved;
    if (created) book = AbsenceBook::Created(m.shifts, &moved);
    // Looked up after a new book has received its kinds, so the first absence can use them. An
    // unknown letter returns before Write, and then no file is created either.
    if (book.Kind(a.letter) == nullptr) {
      std::string kinds;
      for (const AbsenceKind& k : book.kinds()) kinds += std::string(kinds.empty() ? "" : ", ") + char(k.letter) + " " + k.description;
      std::fprintf(stderr, "orsel-cli: no kind has the letter %s (the kinds: %s)\n", kind.c_str(),
                   platform::cp437_to_utf8(kinds).c_str());
      return EXIT_FAILED;
    }
    book.Add(a);
    // Only what concerns the added line is told, not older troubles in the file. The result is not
    // used: a notice does not stop the writing.
    TellAbsences(book, m, book.absences().back().line);  // the name fits: the new line is an absence
    // The messages on standard output wait for the write, so "created" and "added" are printed
    // only once the file holds them.
    const int done = Write(book);
    if (done != EXIT_DONE) return done;
    if (created) {
      std::printf("%s: created with the kinds", ABSENCE_FILE);
      for (const AbsenceKind& k : book.kinds())
        std::printf(" %s", platform::cp437_to_utf8(std::string(1, char(k.letter)) + " " + k.description).c_str());
      std::printf("\n");
      for (const std::string& s : moved) std::printf("%s: kind letter moved off a shift's: %s\n", ABSENCE_FILE, platform::cp437_to_utf8(s).c_str());
    }
    std::printf("%s: added %s\n", ABSENCE_FILE, AbsenceLine(book, a).c_str());
    return EXIT_DONE;
  }
};

// Unlike add, this needs neither the team nor the kinds: name and days are enough to find the
// absence.
struct RemoveCommand {
  std::string name, from, to;
  bool even_if_open = false;

  int operator()() const {
    Absence a;
    if (!Span(name, from, to, &a)) return EXIT_USAGE;
    if (!HoldFolder(even_if_open)) return EXIT_FAILED;
    Result<AbsenceBook> read = AbsenceBook::Read(ABSENCE_FILE);
    if (!read) {
      std::fprintf(stderr, "orsel-cli: %s\n", read.why().c_str());
      return EXIT_FAILED;
    }
    AbsenceBook book = std::move(*read);
    // When nothing matches, the command fails before Write and the file keeps its contents.
    if (!book.Remove(a.name, a.from, a.to)) {
      std::fprintf(stderr, "orsel-cli: %s holds no absence of %s from %s to %s\n", ABSENCE_FILE,
                   platform::cp437_to_utf8(a.name).c_str(), AbsenceDateText(a.from).c_str(),
                   AbsenceDateText(a.to).c_str());
      return EXIT_FAILED;
    }
    const int done = Write(book);
    if (done == EXIT_DONE)
      std::printf("%s: removed %s %s %s\n", ABSENCE_FILE, platform::cp437_to_utf8(a.name).c_str(),
                  AbsenceDateText(a.from).c_str(), AbsenceDateText(a.to).c_str());
    return done;
  }
};

// Parsing only stores the command in action; it runs later, when the folder has been entered. The
// shared pointer keeps alive the fields the options write to, after RegisterAbsence has returned.
template <class C>
void Run(CLI::App* sub, std::shared_ptr<C> c, Action& action) {
  sub->callback([c, &action] { action = [c] { return (*c)(); }; });
}

}  // namespace

void RegisterAbsence(CLI::App& app, Action& action) {
  CLI::App* sub = app.add_subcommand(
      "absence", "List, add or remove the absences and requests of the folder's Assenze.txt");
  // One of list, add and remove must follow; "absence" alone is a usage error.
  sub->require_subcommand(1);

  auto list = std::make_shared<ListCommand>();
  CLI::App* l = sub->add_subcommand("list", "List the absences and requests (those touching MONTH of YEAR when given)");
  CLI::Option* month = l->add_option("MONTH", list->month, "Month, 1 to 12")->check(CLI::Range(1, 12));
  CLI::Option* year = l->add_option("YEAR", list->year, "Year, in full (2027)")->check(CLI::Range(1, 9999));
  // MONTH without YEAR is refused. The reverse cannot be typed, since a single number fills MONTH.
  month->needs(year);
  Run(l, list, action);

  auto add = std::make_shared<AddCommand>();
  CLI::App* a = sub->add_subcommand(
      "add", "Add an absence: NAME FROM [TO] LETTER, days as dd/mm/yyyy or yyyy-mm-dd, LETTER a kind's (F Ferie ...)");
  a->add_option("NAME", add->name, "The worker's name, as in the list")->required();
  a->add_option("FROM", add->from, "The first day")->required();
  // Required although it may hold the letter: NAME FROM alone lacks a kind, and the parser refuses
  // it. LETTER stays optional because the one-day form has no fourth word.
  a->add_option("TO", add->to, "The last day; for one day, left out: the kind's letter in its place")->required();
  a->add_option("LETTER", add->letter, "The kind's letter (F Ferie, M Malattia ...)");
  AddOpenWindowFlag(a, add->even_if_open);
  Run(a, add, action);

  auto remove = std::make_shared<RemoveCommand>();
  CLI::App* r = sub->add_subcommand("remove", "Remove the absence of NAME from FROM to TO (TO: FROM when left out)");
  r->add_option("NAME", remove->name, "The worker's name")->required();
  r->add_option("FROM", remove->from, "The first day")->required();
  // Left out, it stays empty and Span takes FROM as the last day.
  r->add_option("TO", remove->to, "The last day (left out for one day)");
  AddOpenWindowFlag(r, remove->even_if_open);
  Run(r, remove, action);
}
