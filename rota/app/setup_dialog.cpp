// The Setup window: its two pages, what they share, and what the confirmed
// changes do to the month table.
#include "rota/app/setup_dialog.h"

#include <algorithm>

#include "GOBJ/SceltaT.h"
#include "GOBJ/Window.h"
#include "GOBJ/cursor.h"
#include "KEYMOUSE/Key.h"
#include "RUNLIB/files.h"
#include "platform/graphics.h"
#include "rota/app/month_table.h"
#include "rota/app/renames.h"
#include "rota/app/screen.h"
#include "rota/app/setup_pages.h"
#include "rota/core/config_file.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"

namespace {

// Every cell holding an old letter takes the new letter of the same shift.
// Each cell is looked at once, so letters that swap places swap in the
// table too.
void RewriteLetters(const unsigned char old[NSHIFT + 1]) {
  // SetShiftsShown must already have run: the new letters are read here, so only the old ones are
  // passed in.
  const Shifts now = ShiftsShown();
  for (lav& w : L)
    for (int d = 0; d < MAXGIO; ++d) {
      const auto c = static_cast<unsigned char>(w.tur[d]);
      // The first shift with the old letter wins and the break ends the search. With A and B
      // exchanged, a cell A becomes B and is not turned back to A. A cell holding none of the old
      // letters stays as it is.
      for (int k = 0; k <= NSHIFT; ++k)
        if (c == old[k]) {
          w.tur[d] = static_cast<char>(now.letter[k]);
          break;
        }
    }
}

constexpr int SALVA = 3;

}  // namespace

void SetupPanel(int x1, int y1, int x2, int y2) { DFin(x1, y1, x2, y2, fst, BLACK, DARKGRAY, LIGHTGRAY, WHITE); }

void SetupCaption(int x, int y, const char* s) { DText2(x, y, s, 2, 0, 4, 1, 0, 1, WHITE, BLACK); }

void ShowCommands(PulText cmd[4], const char* other) {
  {
    HiddenCursor hide;
    SetupPanel(400, 160, 490, 233);
    SetupPanel(400, 247, 490, 320);
  }
  cmd[0].SetShow(410, 254, 480, 280, fnorm, "Ok", tnorm, pul);
  cmd[1].SetShow(410, 286, 480, 312, fnorm, "Annulla", tnorm, pul);
  cmd[2].SetShow(410, 167, 480, 193, fnorm, other, tnorm, pul);
  cmd[SALVA].SetShow(410, 199, 480, 225, fnorm, "Salva", tnorm, pul);
}

int KeyResult(int k, int page) {
  switch (k) {
    case INV: return 1;
    case ESC: return 0;
    case TAB: return page;
    default: return -1;
  }
}

int CommandKey(int k) { return k == 'S' || k == 's' ? 2 : -1; }

// A button given by key skips the mouse test, so one pass acts on one command at most.
int DoCommand(PulText cmd[4], int b, int page, const Month& team) {
  if (b < 0) b = SceltaT(4, cmd, 0);
  switch (b) {
    case 0: return 1;
    case 1: return 0;
    case 2: return page;
    case SALVA:
      // This writes the copy being edited, which may not have been confirmed yet. The page stays
      // open whether or not the write succeeded.
      SalvaConfig(team);
      return -1;
    default: return -1;
  }
}

bool CaricaConfig() {
  const Result<ConfigFound> read = LoadConfiguration();
  return read && *read == ConfigFound::Damaged;
}

bool SalvaConfig() { return SalvaConfig(MonthShown()); }

bool SalvaConfig(const Month& team) {
  // The callback turns the outcome into the 1 or 0 it hands to Fsave. ConfigurationSaved is
  // reached only after a successful write.
  if (!Fsave(CONFIG_FILE, [&team](const char*) { return WriteConfiguration(team) ? 1 : 0; })) return false;
  ConfigurationSaved();
  return true;
}

void ChangeOptions(int code) {
  if (code != 2 && code != 3) return;  // no page to open
  // Both pages edit this one copy, so changes survive a switch of page.
  Month team = TeamShown();
  Window w;
  w.Apri(130, 120, 509, 339, "", LIGHTGRAY);
  int r = code;
  // r is both the last page's result and the next page's code: 2 and 3 keep the loop going, 0 and
  // 1 end it.
  while (r == 2 || r == 3) {
    if (r == 2) {
      w.Clear("Parametri");
      r = Options(team);
    } else {
      w.Clear("Definizione Orsel");
      r = DefOrsel(team);
    }
  }
  w.Chiudi();

  if (r != 1) return;  // what Salva wrote stays in the file
  // The old values are taken before the new ones replace them, because the comparisons below
  // decide what has to be rebuilt.
  const int was_nt = NT;
  const Staffing was_staffing = StaffingShown();
  const Shifts was_shifts = ShiftsShown();
  NT = team.workers;
  SetStaffingShown(team.staffing);
  SetShiftsShown(team.shifts);
  // With another team size the old scroll position and highlight could lie past the last worker,
  // so both return to the first.
  if (NT != was_nt) {
    ini = 0;
    pe = 0;
    DelTab();
    DisFin();
  }
  if (!std::equal(team.shifts.letter, team.shifts.letter + NSHIFT + 1, was_shifts.letter))
    RewriteLetters(was_shifts.letter);
  // Changed figures call for DelTab; changed letters alone only rewrite the cells.
  if (!(team.staffing == was_staffing)) DelTab();
  DisTab();
}
