#include "rota/core/check_files.h"

#include <algorithm>
#include <string>

#include "DATA/date.h"
#include "platform/dos.h"
#include "rota/core/month_file.h"

namespace {

Month FromFile(const MeseDati& d, int month, int year, const Shifts& shifts) {
  Month m;
  m.month = month;
  m.year = year;
  m.workers = std::clamp(d.fig[0], 0, MAXLAV);
  std::copy_n(d.fig + 1, NSHIFT, m.staffing.weekday);
  std::copy_n(d.fig + 1 + NSHIFT, NSHIFT, m.staffing.saturday);
  m.shifts = shifts;
  std::copy_n(d.righe, m.workers, m.row);
  m.developed = true;
  return m;
}

}  // namespace

Result<Month> ReadMonthFile(const char* name, const Shifts& shifts) {
  static MeseDati d;  // 5 kB: kept off the stack
  MeseGuasto g;
  if (!LeggiMese(name, d, true, &g))
    return Fail(g.riga == 0 ? std::string("cannot be read") : "damaged at line " + std::to_string(g.riga) + ": " + g.perche);
  return FromFile(d, d.mese, d.anno, shifts);
}

std::optional<Month> MonthBefore(const Month& m) {
  const date before = meseprec(m.First());
  char name[13];
  MeseFile(name, before.da_mon, before.da_year);
  static MeseDati d;
  if (!name[0] || !dos::exists(name) || !LeggiMese(name, d, false)) return std::nullopt;
  return FromFile(d, before.da_mon, before.da_year, m.shifts);
}

AbsenceBook FolderBook(std::string* why) {
  Result<AbsenceBook> book = AbsenceBook::Read(ABSENCE_FILE);
  if (book) return *book;
  if (why) *why = book.why();
  return AbsenceBook();
}

RotaCheck CheckInFolder(const Month& m, std::string* why_book) {
  const std::optional<Month> before = MonthBefore(m);
  const AbsenceBook book = FolderBook(why_book);
  return CheckMonth(m, before ? &*before : nullptr, &book);
}
