// The rules' table: one row a rule, in the order of Rule. A row without
// its name or its text does not compile.
#include <cstddef>

#include "rota/core/rules/internal.h"

namespace {

using namespace rules;

// A row's place is its rule's number, so a new rule goes in at the same place here and in the
// enum. The last two columns may be null, and a caller has to test them before calling: admits is
// null for seven rows, constrain for Short, Over and UnknownLetter, the same three that are not
// hard. The accented letters are code page 437 bytes written as hex escapes. Such an escape takes
// in every hex digit after it, so each one here is followed by a space; before a letter from a to
// f the literal would have to be split.
constexpr RuleRow ROWS[] = {
    {Rule::Short, "short", "turno scoperto: meno persone della cifra del giorno", false, FindShort, SayShort, nullptr, nullptr},
    {Rule::Over, "over", "turno in eccesso: pi\x97 persone della cifra del giorno", false, FindOver, SayOver, nullptr, nullptr},
    {Rule::HolidayWorked, "holiday_worked", "turno di domenica o di festa che le cifre non chiedono", true,
     FindHolidayWorked, SayHolidayWorked, AdmitsHolidayWorked, ConstrainHolidayWorked},
    {Rule::SaturdayWithoutFreeDay, "saturday_without_free_day",
     "sabato lavorato senza un giorno libero da luned\x8D a venerd\x8D (sabato)", true, FindSaturdayWithoutFreeDay,
     SaySaturdayWithoutFreeDay, nullptr, ConstrainSaturdayWithoutFreeDay},
    {Rule::ShortRest, "short_rest", "meno ore di riposo tra due turni del minimo (riposo)", true, FindShortRest,
     SayShortRest, AdmitsShortRest, ConstrainShortRest},
    {Rule::LongRun, "long_run", "pi\x97 giorni lavorati di fila del massimo (di fila)", true, FindLongRun, SayLongRun,
     AdmitsLongRun, ConstrainLongRun},
    {Rule::UnknownLetter, "unknown_letter", "lettera che non \x8A un turno, il libero n\x82 un'assenza", false,
     FindUnknownLetter, SayUnknownLetter, nullptr, nullptr},
    {Rule::ShiftNotAllowed, "shift_not_allowed", "turno che il lavoratore non fa (turni)", true, FindShiftNotAllowed,
     SayShiftNotAllowed, AdmitsShiftNotAllowed, ConstrainShiftNotAllowed},
    {Rule::WeekdayNever, "weekday_never", "turno in un giorno della settimana mai lavorato (mai)", true,
     FindWeekdayNever, SayWeekdayNever, AdmitsWeekdayNever, ConstrainWeekdayNever},
    {Rule::AbsentWorked, "absent_worked", "turno in un giorno di assenza (Assenze.txt)", true, FindAbsentWorked,
     SayAbsentWorked, AdmitsAbsentWorked, ConstrainAbsentWorked},
    {Rule::DaysOver, "days_over", "pi\x97 giorni lavorati nel mese del massimo (giorni)", true, FindDaysOver,
     SayDaysOver, AdmitsDaysOver, ConstrainDaysOver},
    {Rule::DaysUnder, "days_under", "meno giorni lavorati nel mese del minimo (giorni)", true, FindDaysUnder,
     SayDaysUnder, nullptr, ConstrainDaysUnder},
    {Rule::HoursOver, "hours_over", "pi\x97 ore nel mese del massimo (ore)", true, FindHoursOver, SayHoursOver,
     AdmitsHoursOver, ConstrainHoursOver},
    {Rule::HoursUnder, "hours_under", "meno ore nel mese del minimo (ore)", true, FindHoursUnder, SayHoursUnder, nullptr, ConstrainHoursUnder},
    {Rule::ShiftOver, "shift_over", "pi\x97 turni di una lettera nel mese del massimo", true, FindShiftOver,
     SayShiftOver, AdmitsShiftOver, ConstrainShiftOver},
    {Rule::ShiftUnder, "shift_under", "meno turni di una lettera nel mese del minimo", true, FindShiftUnder,
     SayShiftUnder, nullptr, ConstrainShiftUnder},
    {Rule::ShortRun, "short_run", "meno giorni lavorati di fila del minimo (min di fila)", true, FindShortRun,
     SayShortRun, AdmitsShortRun, ConstrainShortRun},
    {Rule::ShortBreak, "short_break", "meno giorni liberi di fila tra due periodi del minimo (liberi di fila)", true,
     FindShortBreak, SayShortBreak, AdmitsShortBreak, ConstrainShortBreak},
    {Rule::WeekendsOver, "weekends_over", "pi\x97 fine settimana lavorati nel mese del massimo (fine settimana)", true,
     FindWeekendsOver, SayWeekendsOver, AdmitsWeekendsOver, ConstrainWeekendsOver},
};

// Null is tested before the first character is read, so a row that leaves its text out gives false
// here. An empty string counts as not written too.
constexpr bool Written(const char* s) { return s != nullptr && s[0] != '\0'; }

// Runs while compiling, which the constexpr table allows. The function pointers are not looked at,
// null being a proper value for admits and constrain.
constexpr bool Complete() {
  // NRULES is counted from WeekendsOver, 18, which makes 19 rows. A rule put after it in the enum
  // must take its place in NRULES too.
  if (std::size(ROWS) != static_cast<std::size_t>(NRULES)) return false;
  for (std::size_t i = 0; i < std::size(ROWS); ++i) {
    const RuleRow& r = ROWS[i];
    // RowOf relies on this match: with ShortRest (4) and LongRun (5) swapped, place 4 would hold
    // rule 5 and the build would stop.
    if (static_cast<std::size_t>(r.rule) != i || !Written(r.name) || !Written(r.text)) return false;
  }
  return true;
}
static_assert(Complete(), "every rule has one row, in the order of Rule, with its name and its text");

}  // namespace

// The span looks at the static table itself, so it stays valid for the whole run.
std::span<const RuleRow> RuleRows() { return ROWS; }

// A plain index with no range test: the rule must be one of the enum's listed values.
const RuleRow& RowOf(Rule rule) { return ROWS[static_cast<std::size_t>(rule)]; }

const char* RuleName(Rule rule) { return RowOf(rule).name; }
