#include "rota/app/commands.h"

#include <cstring>

#include "KEYMOUSE/Key.h"
#include "rota/app/absence_notices.h"
#include "rota/app/app_state.h"
#include "rota/app/absences_dialog.h"
#include "rota/app/check_window.h"
#include "rota/app/export_dialog.h"
#include "rota/app/history.h"
#include "rota/app/month_commands.h"
#include "rota/app/month_table.h"
#include "rota/app/optimise_window.h"
#include "rota/app/orsel.h"
#include "rota/app/renames.h"
#include "rota/app/report.h"
#include "rota/app/rules_dialog.h"
#include "rota/app/rules_file.h"
#include "rota/app/screen.h"
#include "rota/app/setup_dialog.h"
#include "rota/app/worker_list.h"
#include "rota/core/config_file.h"
#include "rota/core/continuation.h"
#include "rota/core/month_file.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"

namespace {

// A previous month whose file could not continue the rotation is said over
// the month developed without it.
void Develop(int cond) {
  const DamagedFile previous = Sviluppa(cond, FolderAbsences());
  DisTab();
  if (!previous.name.empty()) SayDamaged(previous.name.c_str());
}

// Ctrl and a letter give the letter's place in the alphabet.
constexpr int CTRL_Y = 25, CTRL_Z = 26;

// The menus in order, each item where it stands in its menu; a command run by
// a key alone is a row without a menu.
constexpr Command COMMANDS[] = {
    {"File", "Carica", 0, [] { Carica(); }},
    {"File", "Salva", 0, Salva},
    {"File", "Esporta .TXT", 0, EsportaTXT},
    {"File", "Esporta .HTM", 0, EsportaHTM},
    {"File", "Esci", ESC, Quit},
    {"Setup", "Parametri", 0, [] { ChangeOptions(2); }, "Parametri"},
    {"Setup", "Def. Orsel", 0, [] { ChangeOptions(3); }, "Def. Orsel"},
    {"Setup", "Carica config.", 0,
     [] {
       RenameBack();  // the lines of the names the file does not hold
       const bool damaged = CaricaConfig();
       ini = 0;
       pe = 0;
       DisFin();
       if (damaged) SayDamaged(CONFIG_FILE);
       FolderAbsences();  // the names may have changed
       ShowRulesNotices();
     },
     "Carica config."},
    {"Setup", "Salva config.", 0, [] { SalvaConfig(); }},
    {"Azioni", "Inserisci", INS, Inserisci, "Inserisci"},
    {"Azioni", "Cancella", DEL, Cancella, "Cancella"},
    {"Azioni", "Sviluppa norm.", 0, [] { Develop(0); }, "Sviluppa norm."},
    {"Azioni", "Sviluppa cond.", 0, [] { Develop(1); }, "Sviluppa cond."},
    {"Azioni", "Stampa", 0, [] { Print("PRN"); }},
    {"?", "Aiuto", F1, [] { ShowText("Aiuto", "Orsel.hlp"); }},
    {"?", "Informazioni", 0, [] { ShowText("Informazioni", "Orsel.inf"); }},
    {"?", "About", 0, About},
    {nullptr, nullptr, SIN, [] { StepMonth(-1); }},
    {nullptr, nullptr, DES, [] { StepMonth(1); }},
    {nullptr, nullptr, INV, Modifica, "Rinomina"},
    {nullptr, nullptr, HOM, [] { Muovi(0); }},
    {nullptr, nullptr, PGS, [] { Muovi(1); }},
    {nullptr, nullptr, SU, [] { Muovi(2); }},
    {nullptr, nullptr, GIU, [] { Muovi(3); }},
    {nullptr, nullptr, PGG, [] { Muovi(4); }},
    {nullptr, nullptr, END, [] { Muovi(5); }},
    {nullptr, nullptr, F2, ShowCheck},
    {nullptr, nullptr, F3, EsportaFormati},
    {nullptr, nullptr, F4, ShowAbsences},
    {nullptr, nullptr, F5, ShowYear},
    {nullptr, nullptr, F6, ShowRules},
    {nullptr, nullptr, F7, Ottimizza, "Ottimizza"},
    {nullptr, nullptr, CTRL_Z, [] { KEYSHIFT() ? Redo() : Undo(); }},
    {nullptr, nullptr, CTRL_Y, Redo},
};

constexpr bool SameText(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

// Every title and item has its place in the menu bar (at most MENU_TITLES
// titles, each with at most MENU_ITEMS items), and no key runs two commands.
constexpr bool Fits() {
  int titles = 0;
  for (const Command& c : COMMANDS) {
    bool first = true;
    int items = 0;
    for (const Command& d : COMMANDS) {
      if (&d == &c) break;
      if (c.key && d.key == c.key) return false;
      if (c.menu && d.menu && SameText(d.menu, c.menu)) first = false, ++items;
    }
    if (!c.menu) continue;
    if (first) ++titles;
    if (titles > MENU_TITLES || items >= MENU_ITEMS) return false;
  }
  return true;
}
static_assert(Fits(), "the menu bar has room for 4 menus of 5 items, and each key runs one command");

// The menu bar's layout: titles in order of first appearance, and for each
// the rows of its items. LoadMenu and OnMenu both read it, so a number always
// runs the item shown in its place.
struct Layout {
  int nt = 0;
  const char* tit[MENU_TITLES] = {};
  int nm[MENU_TITLES] = {};
  const Command* row[MENU_TITLES][MENU_ITEMS] = {};
};

const Layout& MenuLayout() {
  static const Layout layout = [] {
    Layout m;
    for (const Command& c : COMMANDS) {
      if (!c.menu) continue;
      int t = 0;
      while (t < m.nt && !SameText(m.tit[t], c.menu)) ++t;
      if (t == m.nt) m.tit[m.nt++] = c.menu;
      m.row[t][m.nm[t]++] = &c;
    }
    return m;
  }();
  return layout;
}

void Run(const Command& c) {
  if (c.step) RecordStep(c.step);
  c.run();
}

}  // namespace

void LoadMenu() {
  const Layout& m = MenuLayout();
  char tit[MENU_TITLES][MAXCHV + 1] = {};
  char voc[MENU_TITLES][MENU_ITEMS][MAXCHV + 1] = {};
  for (int t = 0; t < m.nt; ++t) {
    std::strncpy(tit[t], m.tit[t], MAXCHV);
    for (int i = 0; i < m.nm[t]; ++i) std::strncpy(voc[t][i], m.row[t][i]->item, MAXCHV);
  }
  Menu.Set(m.nt, tit, m.nm, voc);
}

void OnMenu(int item) {
  const Layout& m = MenuLayout();
  for (int t = 0; t < m.nt && item > 0; item -= m.nm[t++]) {
    if (item <= m.nm[t]) {
      Run(*m.row[t][item - 1]);
      return;
    }
  }
}

void OnKey(int k) {
  if (k == 0) return;
  for (const Command& c : COMMANDS) {
    if (c.key == k) {
      Run(c);
      return;
    }
  }
}

void StepMonth(int dir) {
  // The steps end at the first and last year the program takes.
  if (dir < 0 ? MesCor == 1 && AnnCor <= ANNO_MIN : MesCor == 12 && AnnCor >= ANNO_MAX) return;
  if (ChiediSalva() != Leave::yes) return;  // the month stays, unsaved
  if (dir < 0) {
    if (MesCor == 1) {
      MesCor = 12;
      --AnnCor;
    } else {
      --MesCor;
    }
  } else {
    if (MesCor == 12) {
      MesCor = 1;
      ++AnnCor;
    } else {
      ++MesCor;
    }
  }
  CaricaMese();
  MonthNotices();
}

void EndOfPass() {
  CloseStep();
  if (app.grid.redraw) {
    app.grid.redraw = false;
    DisTab();
  }
  ShowHistoryStatus();
}
