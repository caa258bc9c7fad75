// The absences and requests of a data folder: the file "Assenze.txt", one
// line a kind or an absence, fields separated by ';':
//
//   F;Ferie                      a kind: its letter and description
//   R;Riposo richiesto;richiesta a kind that is a request (honoured when the
//                                team allows), not an absence
//   Mario Rossi;03/02/2027;07/02/2027;F
//                                an absence: name, first and last day
//                                (dd/mm/yyyy or yyyy-mm-dd; the last empty
//                                for one day), kind letter
//
// '#' starts a comment line; blank lines and blanks around a field are
// ignored. Without any kind line the kinds are F Ferie, M Malattia,
// P Permesso and the request R Riposo richiesto. The file is kept as a
// person wrote it: lines the program does not change are written back byte
// for byte, comments included; it is read and written as a file of lines
// (rota/core/text_lines.h: UTF-8, or code page 437 for a file that is, a
// Ctrl-Z only at its end).
#pragma once

#include <string>
#include <vector>

#include "DATA/date.h"
#include "platform/result.h"
#include "rota/core/month.h"
#include "rota/core/text_lines.h"

inline constexpr char ABSENCE_FILE[] = "Assenze.txt";

// The days of a month the development reaches: its own and the six after
// its end (day 32 of January is 1 February).
inline constexpr int ABSENCE_DAYS = MAXGIO + 6;

struct AbsenceKind {
  unsigned char letter = 0;  // code page 437
  std::string description;   // code page 437
  bool request = false;      // a wish honoured when the team allows, not an absence
};

struct Absence {
  std::string name;  // code page 437, without blanks at the ends
  date from{}, to{};  // both included; to is never before from
  unsigned char letter = 0;
  int line = 0;  // 1-based line of the file (0 for one not yet written)
};

// Something a file says that the program cannot take as it stands. A
// blocking one (a line that cannot be read, a kind letter that clashes, a
// Ctrl-Z inside) keeps every absence of the file from being applied; the
// others (a name that matches nobody, a name two workers share, a line
// read as code page 437 in a UTF-8 file) are only told.
using AbsenceNotice = LineNotice;

// The letters of a book's absences and requests laid over a month's rows:
// at[r][d - 1] for row r on day d (1..ABSENCE_DAYS), 0 where none.
struct AbsenceDays {
  unsigned char at[MAXLAV][ABSENCE_DAYS] = {};
  bool any = false;  // some cell holds a letter

  unsigned char On(int row, int day) const { return at[row][day - 1]; }
};

class AbsenceBook {
 public:
  // No file: no kinds, no absences, nothing to tell.
  AbsenceBook() = default;

  // The file at path (found whatever its case). A missing file gives an
  // empty book; one that exists and cannot be read fails with the reason.
  static Result<AbsenceBook> Read(const char* path);
  // A new file's book: the default kinds, each whose letter is already one
  // of the shifts' (a team lettering its shifts M P N) moved to the first
  // capital letter still free; moved tells which ("M -> N", ...).
  static AbsenceBook Created(const Shifts& shifts, std::vector<std::string>* moved = nullptr);

  // Writes the book to path, crash-safe, each line the changes left as it
  // was read (text_lines.h); fails, writing nothing, for a file read with a
  // Ctrl-Z inside.
  Status Write(const char* path) const;

  bool exists() const { return exists_; }
  // False when the file was read with a Ctrl-Z inside: it is not written.
  bool Rewritable() const { return file_.rewritable(); }
  const std::vector<AbsenceKind>& kinds() const { return kinds_; }
  const std::vector<Absence>& absences() const { return absences_; }

  // The kind of a letter, or null.
  const AbsenceKind* Kind(unsigned char letter) const;

  // What the file says that cannot stand, for a month whose shifts and
  // workers are these: lines that cannot be read, kind letters that clash
  // with the shifts' letters, the blank, the rest mark or each other, names
  // that match no worker or two. Empty when all is well.
  std::vector<AbsenceNotice> Notices(const Shifts& shifts, const lav* rows, int workers) const;
  // No blocking notice: the absences may be applied.
  bool Usable(const Shifts& shifts) const;

  // The letter of the absence or request of the worker named name on day
  // d, or 0. The first line that covers the day wins, but an absence wins
  // over a request: someone away needs no day off.
  unsigned char On(const char* name, date d) const;
  // The same for every row of the month and every day the development
  // reaches, the rows matched by name.
  AbsenceDays DaysOf(const Month& month) const;

  // Changes; each keeps every other line as it was.
  void Add(Absence a);                                  // a new line at the end (a name that fits)
  // The line of an absence with exactly these name, days and letter, or null.
  const Absence* Find(const Absence& a) const;
  bool Remove(const std::string& name, date from, date to);  // the line with exactly these; false when none
  int Rename(const std::string& from, const std::string& to);  // lines renamed
  void SetKinds(const std::vector<AbsenceKind>& kinds);  // the kind lines replaced

 private:
  enum class LineKind { Other, Kind, Absence };
  struct Clash {
    std::string english, italian;  // empty: none
  };

  void Parse();
  // Whether a line's letter takes a day an earlier line gave held (0: none).
  bool Takes(unsigned char held, unsigned char letter) const;
  // What kind i's letter clashes with.
  Clash KindClash(std::size_t i, const Shifts& shifts) const;
  static std::string AbsenceText(const Absence& a);
  static std::string KindText(const AbsenceKind& k);

  bool exists_ = false;
  bool explicit_kinds_ = false;  // the file has kind lines of its own
  TextLines file_;
  std::vector<LineKind> line_kinds_;  // what each line of the file is
  std::vector<AbsenceKind> kinds_;
  std::vector<Absence> absences_;
  std::vector<AbsenceNotice> unreadable_;  // lines that cannot be read, and what reading the file found
  std::vector<int> kind_lines_;  // the line of each kind, 0 for a default one
};

// Whether a worker's name (code page 437) can stand as the name of a line:
// none with ';' (the fields' separator), a '#' in front (a comment), a line
// end or a Ctrl-Z, which would make the line another one, or none at all.
bool NameFitsAbsenceLine(const std::string& name);

// "03/02/2027" or "2027-02-03" as a date of years 1..9999; false otherwise.
bool ParseAbsenceDate(const std::string& text, date* d);
// A UTF-8 text (a file's line, a command line's word) as code page 437,
// each character spelt as names typed in the window are.
std::string Cp437Text(const std::string& utf8);
// A kind's letter given as one UTF-8 character that code page 437 has.
bool KindLetter(const std::string& utf8, unsigned char* letter);
// "03/02/2027".
std::string AbsenceDateText(date d);
