#include "rota/app/absence_cells.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <vector>

#include "rota/app/absence_book.h"
#include "rota/app/app_state.h"
#include "rota/app/cover_view.h"
#include "rota/app/history.h"
#include "rota/app/month_table.h"
#include "rota/app/screen.h"
#include "rota/core/rules/facts.h"
#include "rota/core/rules/rule.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"

namespace {

// The month as the right clicks' records know it, told apart by a digest of
// its month, year, workers, flag and rows rather than kept a second time.
std::size_t Digest(const Month& m) {
  const int head[4] = {m.month, m.year, m.workers, m.developed ? 1 : 0};
  std::string bytes(reinterpret_cast<const char*>(head), sizeof head);
  bytes.append(reinterpret_cast<const char*>(m.row), sizeof(lav) * static_cast<std::size_t>(m.workers));
  return std::hash<std::string>{}(bytes);
}

date Day(int d) { return DayShown(d); }

// The record of a cell, when it still holds what was written.
Overwritten* Record(const std::string& name, int day, char cell) {
  for (Overwritten& o : app.right_clicks.overwritten)
    if (o.day == day && o.name == name && o.wrote == cell) return &o;
  return nullptr;
}

// A developed cell takes the absence letter, or back what it held (a
// blank for a letter of the book's: the development's absence, now gone).
void WriteCell(const AbsenceBook& book, char& cell, const std::string& name, int day, unsigned char letter) {
  Overwritten* o = Record(name, day, cell);
  if (letter == 0) {
    cell = o ? o->was : VUOTO;
    if (o) app.right_clicks.overwritten.erase(app.right_clicks.overwritten.begin() + (o - app.right_clicks.overwritten.data()));
    return;
  }
  if (o)
    o->wrote = static_cast<char>(letter);
  else
    app.right_clicks.overwritten.push_back({day, name, book.Kind(static_cast<unsigned char>(cell)) ? VUOTO : cell, static_cast<char>(letter)});
  cell = static_cast<char>(letter);
}

}  // namespace

bool KindLetterFree(const Shifts& shifts, unsigned char c) {
  return c != VUOTO && c != static_cast<unsigned char>(RIPOSO) && shifts.ShiftOf(static_cast<char>(c)) < 0 &&
         !shifts.IsFree(static_cast<char>(c));
}

unsigned char NextAbsenceLetter(const AbsenceBook& book, const Shifts& shifts, unsigned char current) {
  bool after = current == 0;
  for (const AbsenceKind& k : book.kinds()) {
    if (!KindLetterFree(shifts, k.letter)) continue;
    if (after) return k.letter;
    after = k.letter == current;
  }
  return 0;
}

void SetAbsenceDay(AbsenceBook& book, const std::string& name, date d, unsigned char letter) {
  // Every line that covers the day gives it up; what it says of the other
  // days stays.
  for (bool found = true; found;) {
    found = false;
    for (const Absence& a : book.absences()) {
      if (a.name != name || confdate(a.from, d) > 0 || confdate(d, a.to) > 0) continue;
      const Absence old = a;
      book.Remove(old.name, old.from, old.to);
      if (confdate(old.from, d) < 0) book.Add({old.name, old.from, prec(d), old.letter});
      if (confdate(d, old.to) < 0) book.Add({old.name, succ(d), old.to, old.letter});
      found = true;
      break;
    }
  }
  if (letter != 0) book.Add({name, d, d, letter});
}

void CheckAbsenceClick() {
  const Casella c = SceltaCas(1);
  if (c.riga < 0) return;
  const int row = ini + c.riga, day = c.colonna + 1;
  const date d = Day(day);
  if (KindOfDay(d) == DayKind::Holiday || !NameFitsBook(L[row].nom)) return;
  AbsenceBook book;
  if (!OpenFolderBook(&book)) return;
  RecordStep("Assenza");
  const std::string name = L[row].nom;
  const Shifts shifts = ShiftsShown();
  const unsigned char was = book.On(name.c_str(), d);
  const unsigned char next = NextAbsenceLetter(book, shifts, was);
  SetAbsenceDay(book, name, d, next);
  if (!SaveFolderBook(book)) return;
  if (SVI) {
    if (Digest(MonthShown()) != app.right_clicks.marked) app.right_clicks.overwritten.clear();
    // Every row of that name shares the line, as the development applies
    // it. A shift stays where it is: Copri takes it over, or the grid marks
    // it as worked by someone away.
    for (int r = 0; r < NT; ++r) {
      char& cell = L[r].tur[day - 1];
      if (name != L[r].nom || shifts.ShiftOf(cell) >= 0) continue;
      const char before = cell;
      WriteCell(book, cell, name, day, next);
      if (cell != before) SAL = 0;
    }
    app.right_clicks.marked = Digest(MonthShown());
  }
  RefreshAbsencesShown();
  for (int i = 0; i < NV; ++i)
    if (name == L[ini + i].nom) RedrawCell(i, c.colonna);
  if (SVI && was == 0 && next != 0) OfferCover(book, {name, d, d, next});
}

char AbsenceShown(int row, int j) {
  const unsigned char c = app.grid.away.On(row, j + 1);
  return c != 0 && KindOfDay(Day(j + 1)) != DayKind::Holiday ? static_cast<char>(c) : VUOTO;
}

bool AbsenceLetter(char c) { return app.grid.kind_letter[static_cast<unsigned char>(c)]; }

void RefreshAbsencesShown() {
  Result<AbsenceBook> book = AbsenceBook::Read(ABSENCE_FILE);
  const AbsenceBook none;
  const AbsenceBook& b = book ? *book : none;
  app.grid.away = b.DaysOf(MonthShown());
  const Shifts shifts = ShiftsShown();
  std::fill(std::begin(app.grid.kind_letter), std::end(app.grid.kind_letter), false);
  for (const AbsenceKind& k : b.kinds()) app.grid.kind_letter[k.letter] = KindLetterFree(shifts, k.letter);
  // The rule the check holds the month to marks its cells.
  std::memset(app.grid.away_at_work, 0, sizeof app.grid.away_at_work);
  if (!SVI || !app.grid.away.any) return;  // nobody away, nothing to mark
  const Month m = MonthShown();
  const MonthFacts facts(m, nullptr, &b, nullptr);
  std::vector<Finding> found;
  RowOf(Rule::AbsentWorked).find(facts, found);
  for (const Finding& f : found) app.grid.away_at_work[f.row][f.day - 1] = true;
}

bool AwayAtWork(int row, int j) { return SVI && app.grid.away_at_work[row][j]; }
