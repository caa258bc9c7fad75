/*
 * Draws the visible part of the worker list and carries out the commands that scroll it, rename,
 * insert or delete. They share the rows L, the team size NT, the scroll position ini and the
 * highlighted row pe: a command changes these first, and DisLav then repaints from them. Insertion
 * and deletion also shift the rows of L and call DelTab.
 */
#include "rota/app/worker_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "GOBJ/cursor.h"
#include "RUNLIB/dialogs.h"
#include "platform/graphics.h"
#include "rota/app/absence_book.h"
#include "rota/app/grid.h"
#include "rota/app/month_table.h"
#include "rota/app/renames.h"
#include "rota/app/rules_file.h"
#include "rota/app/screen.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"

namespace {

constexpr int PAGE = MAXVIS;

// Light blue names in yellow; pressed, sunken with a black name.
constexpr Palette NAME_PAL = {{BLACK, LIGHTCYAN, LIGHTBLUE, DARKGRAY, YELLOW, BLACK, BLUE, BLUE,
                               BLACK, DARKGRAY, LIGHTBLUE, LIGHTCYAN, BLACK, YELLOW, BLUE, BLUE}};

// The scroll position that puts the last worker at the bottom of the page; 0 when the whole team
// fits.
int LastTop() { return std::max(0, NT - PAGE); }

}  // namespace

void DisLav() {
  HiddenCursor hide;
  NV = std::min(NT, PAGE);
  for (int i = 0; i < NV; ++i)
    Nam[i].SetShow(NAME_X1, RowY(i), NAME_X2, RowY(i) + ROW_H - 1, fst, L[ini + i].nom, tsm, NAME_PAL);
  // An undeveloped month's rows show their absences.
  DisTab();
}

// The list is repainted only when ini changed; otherwise moving the highlight with EvidPul is
// enough.
void Muovi(int cm) {
  const int old = ini;
  switch (cm) {
    case 0:
      if (pe != 0) EvidPul(0);
      ini = 0;
      break;
    case 1:
      ini = std::max(0, ini - PAGE);
      if (ini == old && pe != 0) EvidPul(0);
      break;
    // The highlight moves within the page first; only from the top row does the list itself
    // scroll, the highlight staying in place.
    case 2:
      if (pe != 0)
        EvidPul(pe - 1);
      else if (ini > 0)
        --ini;
      break;
    case 3:
      if (pe != NV - 1)
        EvidPul(pe + 1);
      else if (ini + PAGE < NT)
        ++ini;
      break;
    case 4:
      ini = std::min(ini + PAGE, NT - NV);
      if (ini == old && pe != NV - 1) EvidPul(NV - 1);
      break;
    case 5:
      if (pe != NV - 1) EvidPul(NV - 1);
      ini = LastTop();
      break;
    default:
      return;
  }
  if (ini != old) DisLav();
}

void Modifica() {
  PulText& b = Nam[pe];
  lav& w = L[ini + pe];
  // The old name is kept before the field is edited: it is what the folder's files are searched
  // for and what an emptied field gets back.
  char kept[MAXCH + 1];
  std::strcpy(kept, b.s);
  b.Get(0, MAXNOM);
  CopyLabel(w.nom, b.s, MAXNOM);
  if (w.nom[0]) {
    // Both renames run before the test, so a change in the absences does not skip the rules.
    const bool book = RenameInFolderBook(kept, w.nom), rules = RenameInFolderRules(kept, w.nom);
    if (book || rules) AfterRenamedLines(kept, w.nom);
  }
  if (!w.nom[0]) {
    CopyLabel(w.nom, kept, MAXNOM);
    b.AggStr(w.nom);
  }
  // Still empty means there was no old name, as after Inserisci. With ini 3 and pe 2 the name
  // becomes "Lavoratore 6".
  if (!w.nom[0]) {
    char def[24];
    std::snprintf(def, sizeof def, "Lavoratore %d", ini + pe + 1);
    CopyLabel(w.nom, def, MAXNOM);
    b.AggStr(w.nom);
  }
  SAL = 0;
}

void Inserisci() {
  if (NT >= MAXLAV) {
    Messaggio("Errore", "Impossibile inserire", "altri lavoratori!");
    return;
  }
  SAL = 0;
  const int j = std::max(0, ini + pe);
  // Copied from the bottom up, so no row is overwritten before it has moved: with NT 5 and j 2,
  // row 4 goes to 5, 3 to 4, 2 to 3.
  for (int r = NT - 1; r >= j; --r) L[r + 1] = L[r];
  ++NT;
  L[j].nom[0] = '\0';
  DelTab();
  DisLav();
  DisTab();
  Modifica();
}

void Cancella() {
  if (NT <= 1) return;
  if (!Domanda("Conferma", "Cancellare il", "lavoratore selezionato?")) return;
  SAL = 0;
  const int j = ini + pe;
  for (int r = j; r < NT - 1; ++r) L[r] = L[r + 1];
  --NT;
  Staffing fitted = StaffingShown();
  fitted.FitTo(NT);
  SetStaffingShown(fitted);

  HiddenCursor hide;
  NV = std::min(NT, PAGE);
  // The team no longer fills the page, so the row just freed, now number NV, is wiped; DisLav
  // paints only the rows before it.
  if (NV < PAGE) {
    Nam[NV].Del(CYAN);
    DFin2(GRID_X, RowY(NV), DayX(MAXGIO) - 1, RowY(NV) + ROW_H - 1, 0, 0, 0, BLACK, BLACK, CYAN, BLACK);
  }
  // A view that ended at the old last worker would now run one row past the team, so it moves up
  // by one.
  if (ini + NV == NT + 1 && ini > 0) --ini;
  if (NT < PAGE && pe == NT) EvidPul(pe - 1);
  DelTab();
  DisLav();
  DisTab();
}
