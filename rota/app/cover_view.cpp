/*
 * Runs Cover with the previous month and the folder's rules, and puts the result on screen.
 * OfferCover counts the shifts an absence hits and, on a yes, passes CoverMonth's result to
 * ShowCover, which leaves its marks in app.grid for a later redraw.
 */
#include "rota/app/cover_view.h"

#include <cstdio>
#include <optional>

#include "RUNLIB/dialogs.h"
#include "rota/app/app_state.h"
#include "rota/app/text_window.h"
#include "rota/core/check_files.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"

CoverResult CoverMonth(const Month& m, const AbsenceBook& book, const Absence* only) {
  const std::optional<Month> before = MonthBefore(m);
  const MonthLimits limits = FolderRules().LimitsFor(m);
  return Cover(m, book, only, before ? &*before : nullptr, &limits);
}

void ShowCover(const CoverResult& r) {
  if (!r.changes.empty()) {
    ShowMonth(r.month);
    SAL = 0;
    std::vector<MarkedCell>& marks = app.grid.covered;
    marks.clear();
    for (const CoverChange& c : r.changes) {
      marks.push_back({c.row, c.day});
      if (c.substitute >= 0) marks.push_back({c.substitute, c.day});
      if (c.free_day > 0) marks.push_back({c.substitute, c.free_day});
    }
    // Keeps CloseStep from clearing these marks as left over from an earlier change when it closes
    // this step.
    app.grid.covered_fresh = true;
    app.grid.redraw = true;
  }
  ViewText("Copri", CoverLines(r));
}

void OfferCover(const AbsenceBook& book, const Absence& a) {
  const Month m = MonthShown();
  const AbsenceKind* kind = book.Kind(a.letter);
  if (!m.developed || kind == nullptr || kind->request) return;
  // The mark shows at once, whatever the answer.
  app.grid.redraw = true;
  int shifts = 0;
  for (int d = 1; d <= m.Days(); ++d) {
    const date day = m.Day(d);
    // Both ends of the absence count: from the 3rd to the 5th is three days, less any holiday
    // among them.
    if (KindOfDay(day) == DayKind::Holiday || confdate(day, a.from) < 0 || confdate(a.to, day) < 0) continue;
    for (int r = 0; r < m.workers; ++r) shifts += a.name == m.row[r].nom && m.shifts.ShiftOf(m.row[r].tur[d - 1]) >= 0;
  }
  if (shifts == 0 || !book.Usable(m.shifts)) return;
  char line[32];
  std::snprintf(line, sizeof line, "Assente con %d %s:", shifts, shifts == 1 ? "turno" : "turni");
  if (Domanda("Copri", line, shifts == 1 ? "coprirlo ?" : "coprirli ?")) ShowCover(CoverMonth(m, book, &a));
}
