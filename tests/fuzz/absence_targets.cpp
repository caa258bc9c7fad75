// The absences file: whatever it holds, it reads, writes back and reads
// again as the same book; and a month of workers named by its lines
// develops with it in both modes, nobody away working, and covers with it,
// each change as it says.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "rota/core/absences.h"
#include "rota/core/cover.h"
#include "rota/core/generation.h"
#include "tests/fuzz/support.h"
#include "tests/fuzz/targets.h"
#include "tests/support/month.h"

namespace fuzz {
namespace {

bool SameBook(const AbsenceBook& a, const AbsenceBook& b) {
  if (a.kinds().size() != b.kinds().size() || a.absences().size() != b.absences().size()) return false;
  for (std::size_t i = 0; i < a.kinds().size(); ++i) {
    const AbsenceKind &x = a.kinds()[i], &y = b.kinds()[i];
    if (x.letter != y.letter || x.description != y.description || x.request != y.request) return false;
  }
  for (std::size_t i = 0; i < a.absences().size(); ++i) {
    const Absence &x = a.absences()[i], &y = b.absences()[i];
    if (x.name != y.name || confdate(x.from, y.from) != 0 || confdate(x.to, y.to) != 0 || x.letter != y.letter ||
        x.line != y.line)
      return false;
  }
  return true;
}

// February 2024, ten workers named as the file's first lines name them.
Month Team(const AbsenceBook& book) {
  std::vector<std::string> names;
  for (std::size_t r = 0; r < 10 && r < book.absences().size(); ++r) names.push_back(book.absences()[r].name);
  return support::MakeMonth({.month = 2,
                             .year = 2024,
                             .cells = support::Rows(10),
                             .names = names,
                             .staffing = support::Figures({3, 2, 2, 1}, {1, 1, 1, 0}),
                             .developed = false});
}

}  // namespace

void Absences(const uint8_t* data, std::size_t size) {
  ClearFolder();
  WriteFile(ABSENCE_FILE, data, size);
  const Result<AbsenceBook> read = AbsenceBook::Read("ASSENZE.TXT");
  FUZZ_CHECK(read.ok());
  const AbsenceBook& book = *read;
  // Written back unchanged it is the same bytes, or, held back by a Ctrl-Z
  // inside, not written at all.
  const bool written = book.Write("Copia.txt").ok();
  FUZZ_CHECK(written == book.Rewritable());
  if (written) {
    FUZZ_CHECK(ReadFile("Copia.txt") == std::string(reinterpret_cast<const char*>(data), size));
    const Result<AbsenceBook> again = AbsenceBook::Read("Copia.txt");
    FUZZ_CHECK(again.ok() && SameBook(book, *again));
  } else {
    FUZZ_CHECK(!book.Usable(DefaultShifts()));
  }
  // A change keeps every other line's meaning, in the encoding it was read in.
  if (written) {
    AbsenceBook changed = book;
    changed.Add({"Nicol\x95 \x9Bx", date{2024, 1, 2}, date{2024, 2, 2}, 'F'});
    FUZZ_CHECK(changed.Write("Copia.txt").ok());
    const Result<AbsenceBook> after = AbsenceBook::Read("Copia.txt");
    FUZZ_CHECK(after.ok() && after->kinds().size() == book.kinds().size());
    for (std::size_t i = 0; i < book.kinds().size(); ++i)
      FUZZ_CHECK(after->kinds()[i].description == book.kinds()[i].description);
    for (std::size_t i = 0; i < book.absences().size(); ++i) {
      const Absence &x = book.absences()[i], &y = after->absences()[i];
      FUZZ_CHECK(x.name == y.name && x.letter == y.letter && x.line == y.line);
    }
    FUZZ_CHECK(after->absences().size() == book.absences().size() + 1);
    FUZZ_CHECK(after->absences().back().name == "Nicol\x95 \x9Bx");
  }

  const Month m = Team(book);
  for (const AbsenceNotice& n : book.Notices(m.shifts, m.row, m.workers))
    FUZZ_CHECK(n.line >= 0 && !n.text.empty() && !n.italian.empty());
  const bool usable = book.Usable(m.shifts);
  const AbsenceDays away = book.DaysOf(m);
  for (int cond = 0; cond <= 1; ++cond) {
    const Month d = Develop(m, cond, nullptr, &book);
    FUZZ_CHECK(d.developed);
    if (!usable) continue;
    for (int r = 0; r < m.workers; ++r)
      for (int day = 1; day <= m.Days(); ++day) {
        const unsigned char a = away.On(r, day);
        const unsigned char c = static_cast<unsigned char>(d.row[r].tur[day - 1]);
        if (KindOfDay(m.Day(day)) == DayKind::Holiday) FUZZ_CHECK(c == static_cast<unsigned char>(RIPOSO));
        else if (a != 0 && !book.Kind(a)->request) FUZZ_CHECK(c == a);
        else if (a == 0) FUZZ_CHECK(book.Kind(c) == nullptr);
      }
  }

  const Month plain = Develop(m, 0);
  const CoverResult r = Cover(plain, book);
  if (!usable) FUZZ_CHECK(r.changes.empty());
  int shifts = 0;
  for (const CoverChange& c : r.changes) {
    FUZZ_CHECK(static_cast<unsigned char>(r.month.row[c.row].tur[c.day - 1]) == c.letter);
    shifts += c.shift;
    if (c.substitute < 0) continue;
    FUZZ_CHECK(c.shift && plain.row[c.substitute].tur[c.day - 1] == VUOTO);
    FUZZ_CHECK(static_cast<unsigned char>(r.month.row[c.substitute].tur[c.day - 1]) == c.was);
  }
  FUZZ_CHECK(r.covered + r.uncovered == shifts);
}

}  // namespace fuzz
