/*
 * Keeps the absence file as lines of text, with lists of kinds and absences parsed from them. The
 * lines are the master: Add, Remove, Rename and SetKinds edit file_ and then call Parse, which
 * rebuilds the lists and the line numbers the next edit relies on. Nothing reaches the disk before
 * Write. The lines are UTF-8, while names, descriptions and letters are held in CP437. Notices
 * tells what is wrong with the book, Usable whether any of it blocks, and On and DaysOf find the
 * letter a worker has on a day, both by the precedence in Takes.
 */
#include "rota/core/absences.h"

#include <strings.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "platform/cp437.h"
#include "platform/dos.h"

namespace {

// Used when the file has no readable kind line, and as the starting set for Created. The last
// value marks a request, which a real absence may replace.
const AbsenceKind kDefaultKinds[] = {
    {'F', "Ferie", false},
    {'M', "Malattia", false},
    {'P', "Permesso", false},
    {'R', "Riposo richiesto", true},
};

constexpr char kRequestMark[] = "richiesta";

std::string Trim(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  const std::size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Splits at every semicolon and trims each part. Empty parts are kept, since Parse tells the line
// types apart by the number of fields: "F;" gives two, the second empty.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (;;) {
    const std::size_t semi = line.find(';', at);
    out.push_back(Trim(line.substr(at, semi == std::string::npos ? std::string::npos : semi - at)));
    if (semi == std::string::npos) return out;
    at = semi + 1;
  }
}

std::string Utf8(unsigned char letter) { return platform::cp437_to_utf8(std::string(1, static_cast<char>(letter))); }

std::string LetterText(unsigned char letter) { return "'" + Utf8(letter) + "'"; }

int Compare(date a, date b) { return confdate(a, b); }

// A date whose day runs past its month's end as the real day it stands for.
date RealDay(date d) {
  // Takes off one month's length at a time: 31 April has 30 days taken off and becomes 1 May, and
  // a day past the end of December goes on into January of the next year.
  for (int n = lunmes(d); d.da_day > n; n = lunmes(d)) {
    d.da_day = static_cast<unsigned char>(d.da_day - n);
    if (d.da_mon == 12) {
      d.da_mon = 1;
      ++d.da_year;
    } else {
      ++d.da_mon;
    }
  }
  return d;
}

// Reads exactly len digits; a sign, a blank or a string too short fails, and v is then left alone.
bool Number(const std::string& s, std::size_t from, std::size_t len, int* v) {
  if (from + len > s.size()) return false;
  int n = 0;
  for (std::size_t i = from; i < from + len; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    n = n * 10 + (s[i] - '0');
  }
  *v = n;
  return true;
}

}  // namespace

std::string Cp437Text(const std::string& utf8) { return platform::utf8_text_to_cp437(utf8, false); }

// Takes a field of exactly one UTF-8 character that CP437 can hold. An empty field, a second
// character and control codes below 0x20 are refused, with letter left unchanged.
bool KindLetter(const std::string& field, unsigned char* letter) {
  const char* p = field.data();
  const char* end = p + field.size();
  if (p == end) return false;
  const int32_t cp = platform::next_utf8(p, end);
  if (cp < 0 || p != end) return false;
  const int b = platform::unicode_to_cp437(static_cast<uint32_t>(cp));
  if (b < 0x20) return false;
  *letter = static_cast<unsigned char>(b);
  return true;
}

// Takes only full ten-character dates, 05/03/2024 or 2024-03-05; 5/3/2024 is refused. d is written
// only on success.
bool ParseAbsenceDate(const std::string& text, date* d) {
  int day = 0, month = 0, year = 0;
  const bool italian = text.size() == 10 && text[2] == '/' && text[5] == '/' && Number(text, 0, 2, &day) &&
                       Number(text, 3, 2, &month) && Number(text, 6, 4, &year);
  const bool iso = !italian && text.size() == 10 && text[4] == '-' && text[7] == '-' && Number(text, 0, 4, &year) &&
                   Number(text, 5, 2, &month) && Number(text, 8, 2, &day);
  if (!italian && !iso) return false;
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  // The month's length is asked for its first day, so that the day typed is checked before it goes
  // into a date: 30/02/2024 fails against 29.
  const date first{static_cast<short>(year), 1, static_cast<unsigned char>(month)};
  if (day > lunmes(first)) return false;
  *d = {static_cast<short>(year), static_cast<unsigned char>(day), static_cast<unsigned char>(month)};
  return true;
}

// Tells whether a name can be the first field of a line. A semicolon would split it, a line end or
// the DOS end-of-file mark \x1A would cut it, a leading # would make the line a comment, and a
// blank name is no name.
bool NameFitsAbsenceLine(const std::string& name) {
  if (name.find_first_of(";\r\n\x1A") != std::string::npos) return false;
  const std::size_t first = name.find_first_not_of(" \t");
  return first != std::string::npos && name[first] != '#';
}

std::string AbsenceDateText(date d) {
  char s[16];
  std::snprintf(s, sizeof s, "%02d/%02d/%04d", d.da_day, d.da_mon, d.da_year);
  return s;
}

// A missing file is a valid book with exists_ false, not a failure. Parse is skipped for it, so
// even the default kinds stay out until an edit parses the book.
Result<AbsenceBook> AbsenceBook::Read(const char* path) {
  Result<TextLines> file = TextLines::Read(path);
  if (!file) return file.failure();
  AbsenceBook book;
  book.file_ = std::move(*file);
  book.exists_ = book.file_.exists();
  // No file: no kinds, no absences, nothing to tell.
  if (book.exists_) book.Parse();
  return book;
}

// Builds a new book in memory from the default kinds; the caller has to Write it. Kinds whose
// letter the team's shifts already use get another one, and each change is added to moved when
// that is given.
AbsenceBook AbsenceBook::Created(const Shifts& shifts, std::vector<std::string>* moved) {
  AbsenceBook book;
  book.exists_ = true;
  book.file_.Append("# Assenze e richieste. Una riga per tipo: LETTERA;DESCRIZIONE");
  book.file_.Append("# (con ;richiesta per un desiderio concesso se la squadra lo permette),");
  book.file_.Append("# una per assenza: NOME;DAL;AL;LETTERA, date gg/mm/aaaa, AL vuoto per un giorno.");
  std::vector<AbsenceKind> kinds(std::begin(kDefaultKinds), std::end(kDefaultKinds));
  auto shift_letter = [&](unsigned char c) {
    return c == ' ' || c == static_cast<unsigned char>(RIPOSO) ||
           std::find(std::begin(shifts.letter), std::end(shifts.letter), c) != std::end(shifts.letter);
  };
  auto kind_letter = [&](unsigned char c) {
    return std::any_of(kinds.begin(), kinds.end(), [c](const AbsenceKind& k) { return k.letter == c; });
  };
  for (AbsenceKind& k : kinds) {
    if (!shift_letter(k.letter)) continue;
    // The first letter from A to Z that neither a shift nor a kind uses. It is stored at once, so
    // the next kind sees it as taken: if shifts use M and P but not A or B, Malattia gets A and
    // Permesso B.
    for (unsigned char c = 'A'; c <= 'Z'; ++c) {
      if (shift_letter(c) || kind_letter(c)) continue;
      if (moved) moved->push_back(Utf8(k.letter) + " -> " + Utf8(c) + " (" + k.description + ")");
      k.letter = c;
      break;
    }
  }
  // The kinds go in as lines and come back through Parse, so the lists and their line numbers
  // match the text.
  for (const AbsenceKind& k : kinds) book.file_.Append(KindText(k));
  book.Parse();
  return book;
}

Status AbsenceBook::Write(const char* path) const { return file_.Write(path); }

// The pointer is into kinds_, which Parse rebuilds: do not keep it across an edit. With duplicate
// letters the first kind wins.
const AbsenceKind* AbsenceBook::Kind(unsigned char letter) const {
  for (const AbsenceKind& k : kinds_)
    if (k.letter == letter) return &k;
  return nullptr;
}

std::string AbsenceBook::KindText(const AbsenceKind& k) {
  std::string s = Utf8(k.letter) + ";" + platform::cp437_to_utf8(k.description);
  if (k.request) s += std::string(";") + kRequestMark;
  return s;
}

// A single day leaves the third field empty, as in "NOME;05/03/2024;;F", which Parse reads back as
// from and to on the same day.
std::string AbsenceBook::AbsenceText(const Absence& a) {
  const bool one_day = Compare(a.from, a.to) == 0;
  return platform::cp437_to_utf8(a.name) + ";" + AbsenceDateText(a.from) + ";" + (one_day ? "" : AbsenceDateText(a.to)) +
         ";" + Utf8(a.letter);
}

// Rebuilds everything derived from file_. A line that cannot be read adds a notice and is skipped,
// and the rest still count. kind_lines_ runs parallel to kinds_ with line numbers from 1, and
// line_kinds_ runs parallel to the file's lines from 0.
void AbsenceBook::Parse() {
  kinds_.clear();
  absences_.clear();
  unreadable_ = file_.notices();
  kind_lines_.clear();
  line_kinds_.assign(file_.size(), LineKind::Other);
  explicit_kinds_ = false;
  for (std::size_t i = 0; i < file_.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const std::string t = Trim(file_[i]);
    if (t.empty() || t[0] == '#') continue;
    // The last value makes the notice blocking, so one unreadable line is enough for Usable to say
    // no.
    auto bad = [&](const char* why, const char* perche) { unreadable_.push_back({number, why, perche, true}); };
    const std::vector<std::string> f = Fields(t);
    // Two fields make a kind, or three when the last is "richiesta" in upper or lower case; four
    // make an absence. Any other count is told as bad at the end of the loop.
    if (f.size() == 2 || (f.size() == 3 && strcasecmp(f[2].c_str(), kRequestMark) == 0)) {
      AbsenceKind k;
      if (!KindLetter(f[0], &k.letter)) {
        bad("a kind's letter is one character", "la lettera di un tipo \x8a un solo carattere");
        continue;
      }
      if (f[1].empty()) {
        bad("a kind needs a description", "un tipo vuole la sua descrizione");
        continue;
      }
      k.description = Cp437Text(f[1]);
      k.request = f.size() == 3;
      line_kinds_[i] = LineKind::Kind;
      kinds_.push_back(std::move(k));
      kind_lines_.push_back(number);
      explicit_kinds_ = true;
      continue;
    }
    if (f.size() == 4) {
      Absence a;
      a.line = number;
      a.name = Cp437Text(f[0]);
      if (a.name.empty()) {
        bad("an absence needs the worker's name", "un'assenza vuole il nome del lavoratore");
        continue;
      }
      if (!ParseAbsenceDate(f[1], &a.from)) {
        bad("the first day is not a date (dd/mm/yyyy or yyyy-mm-dd)",
            "il primo giorno non \x8a una data (gg/mm/aaaa o aaaa-mm-gg)");
        continue;
      }
      // Set before the last day is read, so that an empty third field means one day.
      a.to = a.from;
      if (!f[2].empty() && !ParseAbsenceDate(f[2], &a.to)) {
        bad("the last day is not a date (dd/mm/yyyy or yyyy-mm-dd)",
            "l'ultimo giorno non \x8a una data (gg/mm/aaaa o aaaa-mm-gg)");
        continue;
      }
      // On and DaysOf count on from not being after to; a reversed range would cover no day.
      if (Compare(a.to, a.from) < 0) {
        bad("the last day is before the first", "l'ultimo giorno viene prima del primo");
        continue;
      }
      if (!KindLetter(f[3], &a.letter)) {
        bad("an absence's letter is one character", "la lettera di un'assenza \x8a un solo carattere");
        continue;
      }
      line_kinds_[i] = LineKind::Absence;
      absences_.push_back(std::move(a));
      continue;
    }
    if (f.size() == 3)
      bad("the third field of a kind can only be \"richiesta\"",
          "il terzo campo di un tipo pu\x95 essere solo \"richiesta\"");
    else
      bad("a line is a kind (LETTER;DESCRIPTION[;richiesta]) or an absence (NAME;FROM;TO;LETTER)",
          "una riga \x8a un tipo (LETTERA;DESCRIZIONE[;richiesta]) o un'assenza (NOME;DAL;AL;LETTERA)");
  }
  if (!explicit_kinds_) {
    kinds_.assign(std::begin(kDefaultKinds), std::end(kDefaultKinds));
    kind_lines_.assign(kinds_.size(), 0);
  }
}

// Says what the letter of kind i collides with, or gives empty texts when it is free. Only earlier
// kinds are compared, so of two kinds with the same letter just the second is told.
AbsenceBook::Clash AbsenceBook::KindClash(std::size_t i, const Shifts& shifts) const {
  const unsigned char c = kinds_[i].letter;
  if (c == ' ' || c == static_cast<unsigned char>(RIPOSO)) return {"the blank or the rest mark", "lo spazio o il segno di riposo"};
  for (int s = 0; s <= FREE; ++s) {
    if (shifts.letter[s] != c) continue;
    if (s == FREE) return {"the free day's letter", "la lettera del giorno libero"};
    // The shifts are named by position from A: slot 0 is shift A, whatever its letter.
    const char shift = static_cast<char>('A' + s);
    return {std::string("shift ") + shift + "'s letter", std::string("la lettera del turno ") + shift};
  }
  for (std::size_t j = 0; j < i; ++j)
    if (kinds_[j].letter == c) return {"another kind's letter", "la lettera di un altro tipo"};
  return {};
}

// Adds to Parse's notices those that depend on the team: clashing letters, absences without a
// kind, and names that match no worker or several. Only the name notices are non-blocking. The
// English text is built in UTF-8 and the Italian in CP437, hence the conversions of letter and
// name.
std::vector<AbsenceNotice> AbsenceBook::Notices(const Shifts& shifts, const lav* rows, int workers) const {
  std::vector<AbsenceNotice> out = unreadable_;
  for (std::size_t i = 0; i < kinds_.size(); ++i) {
    const Clash clash = KindClash(i, shifts);
    const std::string letter = LetterText(kinds_[i].letter);
    if (!clash.english.empty())
      out.push_back({kind_lines_[i],
                     "the kind letter " + letter + " is " + clash.english +
                         ": a kind's letter must differ from the shifts' letters, the blank, the rest mark and the "
                         "other kinds",
                     "la lettera " + Cp437Text(letter) + " del tipo \x8a " + clash.italian +
                         ": la lettera di un tipo deve differire da quelle dei turni, dallo spazio, dal segno di "
                         "riposo e dagli altri tipi",
                     true});
  }
  for (const Absence& a : absences_) {
    const std::string letter = LetterText(a.letter);
    if (Kind(a.letter) == nullptr)
      out.push_back({a.line, "no kind has the letter " + letter, "nessun tipo ha la lettera " + Cp437Text(letter), true});
    int matches = 0;
    for (int r = 0; r < workers; ++r) matches += a.name == rows[r].nom;
    const std::string name = platform::cp437_to_utf8(a.name);
    if (matches == 0)
      out.push_back({a.line, "\"" + name + "\" is the name of no worker",
                     "\"" + a.name + "\" non \x8a il nome di nessun lavoratore", false});
    else if (matches > 1)
      out.push_back({a.line, std::to_string(matches) + " workers are named \"" + name + "\": the line applies to each",
                     std::to_string(matches) + " lavoratori si chiamano \"" + a.name + "\": la riga vale per ognuno",
                     false});
  }
  std::stable_sort(out.begin(), out.end(), [](const AbsenceNotice& a, const AbsenceNotice& b) { return a.line < b.line; });
  return out;
}

// Must agree with the blocking notices that Notices gives; a new blocking case there needs its
// test here too. Names are left out, since they never block.
bool AbsenceBook::Usable(const Shifts& shifts) const {
  for (const AbsenceNotice& n : unreadable_)
    if (n.blocking) return false;
  for (std::size_t i = 0; i < kinds_.size(); ++i)
    if (!KindClash(i, shifts).english.empty()) return false;
  for (const Absence& a : absences_)
    if (Kind(a.letter) == nullptr) return false;
  return true;
}

// Whether letter may replace held on a day. A free day (0) takes anything and a request gives way
// to a real absence; otherwise the earlier line stays. With the default kinds R then F gives F, F
// then R stays F, and F then M stays F.
bool AbsenceBook::Takes(unsigned char held, unsigned char letter) const {
  if (held == 0) return true;
  const AbsenceKind* h = Kind(held);
  const AbsenceKind* l = Kind(letter);
  return h && h->request && l && !l->request;
}

unsigned char AbsenceBook::On(const char* name, date d) const {
  // Brings a day past the month's end to its real date first, since the book's ranges hold only
  // real dates.
  d = RealDay(d);
  unsigned char letter = 0;
  for (const Absence& a : absences_)
    if (a.name == name && Compare(a.from, d) <= 0 && Compare(d, a.to) <= 0 && Takes(letter, a.letter))
      letter = a.letter;
  return letter;
}

// Gives the same answers as On for a whole month at once, going through the absences one time
// instead of once per worker and day. The lines are taken in file order, as Takes requires.
AbsenceDays AbsenceBook::DaysOf(const Month& month) const {
  AbsenceDays out;
  const date first = month.First();
  const int workers = std::clamp(month.workers, 0, MAXLAV);
  // The rows of each name, chained from the first: one look-up a line.
  std::unordered_map<std::string_view, int> row_of;
  int next[MAXLAV];
  // Going backwards leaves each name pointing at its lowest row: if rows 0 and 2 share a name,
  // row_of ends at 0, next[0] is 2 and next[2] is -1. The keys are views into month's own names,
  // so month must stay unchanged while the map is used.
  for (int r = workers - 1; r >= 0; --r) {
    auto [at, fresh] = row_of.try_emplace(month.row[r].nom, r);
    next[r] = fresh ? -1 : at->second;
    at->second = r;
  }
  for (const Absence& a : absences_) {
    // Clips the absence to day indexes counted from 0 at the first of the month: for February, 28
    // January to 3 February gives -4 to 2, clipped to 0 to 2. One wholly outside ends with lo
    // above hi.
    const int lo = std::max(diffdate(a.from, first), 0);
    const int hi = std::min(diffdate(a.to, first), ABSENCE_DAYS - 1);
    if (lo > hi) continue;
    const auto at = row_of.find(a.name);
    if (at == row_of.end()) continue;
    for (int r = at->second; r >= 0; r = next[r]) {
      for (int d = lo; d <= hi; ++d)
        if (Takes(out.at[r][d], a.letter)) out.at[r][d] = a.letter;
      out.any = true;
    }
  }
  return out;
}

// The name must pass NameFitsAbsenceLine, or its line reads back as something else. In a book
// without kind lines, Parse also brings in the default kinds.
void AbsenceBook::Add(Absence a) {
  exists_ = true;
  file_.Append(AbsenceText(a));
  Parse();
}

const Absence* AbsenceBook::Find(const Absence& a) const {
  for (const Absence& b : absences_)
    if (b.name == a.name && b.letter == a.letter && Compare(a.from, b.from) == 0 && Compare(a.to, b.to) == 0) return &b;
  return nullptr;
}

// Removes the first absence with this name and these days, whatever its letter. Parse has rebuilt
// absences_ by then, so the loop must not go on.
bool AbsenceBook::Remove(const std::string& name, date from, date to) {
  for (const Absence& a : absences_) {
    if (a.name == name && Compare(a.from, from) == 0 && Compare(a.to, to) == 0) {
      file_.Erase(static_cast<std::size_t>(a.line - 1));
      Parse();
      return true;
    }
  }
  return false;
}

// Renames every line of exactly this name and gives their count. Each line is replaced in place,
// so the other line numbers hold, and Parse waits until the loop over absences_ is over because it
// clears that list.
int AbsenceBook::Rename(const std::string& from, const std::string& to) {
  int n = 0;
  for (const Absence& a : absences_) {
    if (a.name != from) continue;
    const std::size_t i = static_cast<std::size_t>(a.line - 1);
    // Only the name changes: the dates stay written as they were.
    const std::string& text = file_[i];
    // Keeps the text from the first semicolon on, so dates, letter and spacing stay as typed.
    file_.Replace(i, platform::cp437_to_utf8(to) + text.substr(text.find(';')));
    ++n;
  }
  if (n > 0) Parse();
  return n;
}

void AbsenceBook::SetKinds(const std::vector<AbsenceKind>& kinds) {
  exists_ = true;
  std::size_t at = file_.size();
  // Going from the end keeps the lower indexes, and with them line_kinds_, valid while lines are
  // erased. Comments, absences and unreadable lines are left alone.
  for (std::size_t i = file_.size(); i-- > 0;) {
    if (line_kinds_[i] != LineKind::Kind) continue;
    file_.Erase(i);
    at = i;
  }
  if (at == file_.size()) {
    // Without kind lines they go after the comments that open the file.
    at = 0;
    while (at < file_.size() && Trim(file_[at]).rfind('#', 0) == 0) ++at;
  }
  // Each insertion moves at on by one, so the kinds stand in the order given.
  for (const AbsenceKind& k : kinds) file_.Insert(at++, KindText(k));
  Parse();
}
