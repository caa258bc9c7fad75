/*
 * Paints the main window and runs the closing and credits dialogs. DisMenu lays down the
 * background that DisFin's panels stand on, so it goes first; DisFin can then be repeated for each
 * month shown. DisFin leaves the worker list to DisLav and has EvidPul draw the ring around the
 * current worker's button last. The state they share lives in app.main.
 */
#include "rota/app/screen.h"

#include <cstdio>

#include "DATA/date.h"
#include "GOBJ/SceltaT.h"
#include "GOBJ/Window.h"
#include "GOBJ/cursor.h"
#include "KEYMOUSE/Key.h"
#include "RUNLIB/dialogs.h"
#include "RUNLIB/graph.h"
#include "platform/graphics.h"
#include "rota/app/app_state.h"
#include "rota/app/grid.h"
#include "rota/app/month_commands.h"
#include "rota/app/month_table.h"
#include "rota/app/renames.h"
#include "rota/app/worker_list.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"

// These are references into app.main, not copies: assigning pe or ini changes the shared state.
class Menu& Menu = app.main.menu;
Mouse& M = app.main.mouse;
PulText (&Nam)[MAXVIS] = app.main.nam;
PulText (&Con)[2] = app.main.con;
PulText (&Mov)[6] = app.main.mov;
const FStyle fst = {0, 0, 1};
const TStyle tsm = {2, 0, 4, 0, 1, 1};
date& Today = app.main.today;
int& NV = app.main.nv;
int& ini = app.main.ini;
int& pe = app.main.pe;

namespace {

const char* const CREDIT = "Orsel 2026";
const char* const MOVE_LABEL[6] = {"\xDE\x11", "\x11\x11", "\x11", "\x10", "\x10\x10", "\x10\xDD"};

// A sunken cyan panel of the main window.
void Sunken(int x1, int y1, int x2, int y2) { DFin(x1, y1, x2, y2, fst, BLACK, DARKGRAY, CYAN, LIGHTCYAN); }

// The two rectangles 1 and 2 pixels outside a name button: together they
// fill the 2-pixel gap between rows without touching the button's edge.
// Drawn one pixel wide: a two-pixel line would spread onto the buttons.
void Ring(const PulText& b, int col) {
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(col);
  rectangle(b.x1 - 2, b.y1 - 2, b.x2 + 2, b.y2 + 2);
  rectangle(b.x1 - 1, b.y1 - 1, b.x2 + 1, b.y2 + 1);
}

}  // namespace

void DisMenu() {
  HiddenCursor hide;
  static const int panel[4][2] = {{0, 226}, {231, 400}, {405, 569}, {574, 639}};
  for (const auto& p : panel) DFin(p[0], 0, p[1], 26, fst, BLACK, LIGHTGREEN, GREEN, DARKGRAY);
  DFin(0, 30, 639, 479, fst, BLACK, LIGHTCYAN, CYAN, DARKGRAY);

  DText2(316, 9, "Calvendori", 2, 0, 7, 1, 1, 1, YELLOW, BLACK);
  DText2(315, 9, "Calvendori", 2, 0, 7, 1, 1, 1, YELLOW, BLACK);
  DText2(316, 9, "Calvendori", 2, 0, 7, 0, 1, 1, YELLOW, BLACK);

  // A button's place in the array is the number the event loop passes to Muovi, so the order
  // counts.
  for (int i = 0; i < 6; ++i) Mov[i].SetShow(410 + 26 * i, 3, 434 + 26 * i, 23, fnorm, MOVE_LABEL[i], tnorm, pul);

  int x, y;
  Anchor(574, 0, 639, 26, 1, 1, x, y);
  DText2(x, y, CREDIT, 2, 0, 4, 1, 1, 1, WHITE, BLACK);

  Menu.Show();
}

void DisFin() {
  HiddenCursor hide;
  const date first = DayShown(1);
  const int n = lunmes(first);
  const int w = gioset(first);

  Sunken(10, 40, 117, 81);
  Sunken(128, 40, 629, 81);
  Sunken(10, 92, 117, 469);
  Sunken(128, 92, 629, 469);

  char year[8];
  std::snprintf(year, sizeof year, "%d", AnnCor);
  DFT(13, 43, 114, 59, fst, BLACK, LIGHTCYAN, CYAN, DARKGRAY, stm[MesCor - 1], tnorm, YELLOW, BLACK);
  DFT(35, 62, 92, 78, fst, BLACK, LIGHTCYAN, CYAN, DARKGRAY, year, tnorm, YELLOW, BLACK);
  // The event loop takes button 0 as a month back and 1 as a month forward.
  Con[0].SetShow(13, 62, 32, 78, fnorm, "<", tnorm, pul);
  Con[1].SetShow(95, 62, 114, 78, fnorm, ">", tnorm, pul);

  PulText label;
  date d = first;
  for (int j = 0; j < n; ++j, d = succ(d)) {
    const unsigned char c = static_cast<unsigned char>(ColorDay(d));
    const Palette pal = {{BLACK, LIGHTCYAN, CYAN, DARKGRAY, c, BLACK, BLUE, BLUE,
                          BLACK, DARKGRAY, CYAN, LIGHTCYAN, BLACK, c, BLUE, BLUE}};
    char num[12];
    std::snprintf(num, sizeof num, "%d", j + 1);
    const int x = DayX(j);
    label.SetShow(x, NUMBER_Y1, x + DAY_W - 1, NUMBER_Y1 + LABEL_H - 1, fst, num, tsm, pal);
    // The weekday is counted on from that of the 1st: with w = 5, day 4 (j = 3) gives 8 % 7 = 1.
    label.SetShow(x, WEEKDAY_Y1, x + DAY_W - 1, WEEKDAY_Y1 + LABEL_H - 1, fst, WEEKDAY_SHORT[(w + j) % 7], tsm, pal);
  }

  DisLav();
  // Old and new row are the same here: the ring is drawn again over the repainted panel.
  EvidPul(pe);
}

void EvidPul(int npe) {
  HiddenCursor hide;
  // The old ring is wiped in the panel's own colour. At start pe is -1, so nothing is wiped.
  if (pe >= 0 && pe < MAXVIS) Ring(Nam[pe], CYAN);
  pe = npe;
  // With an empty list no button is ringed, though pe has already moved.
  if (npe >= 0 && npe < MAXVIS && NV > 0) Ring(Nam[npe], BLUE);
  setlinestyle(SOLID_LINE, 0, 1);
}

void Quit() {
  // Declining the save counts as yes, and a save that did not complete only warns: both go on to
  // the exit question. Esc stops here.
  switch (ChiediSalva()) {
    case Leave::cancelled: return;
    case Leave::unsaved: Messaggio("File non salvato!", "Le modifiche", "non sono salvate"); break;
    case Leave::yes: break;
  }
  if (!Domanda("Esci", "Vuoi veramente", "uscire ?")) return;
  RenameBack();
  Exit();
}

void About() {
  Window w;
  w.Apri(220, 160, 420, 320, "About", LIGHTGRAY);
  PulText ok;
  ok.SetShow(280, 270, 360, 300, fnorm, "Ok", tnorm, pul);
  {
    // The block ends before the loop, so the cursor is back while a click on Ok is awaited.
    HiddenCursor hide;
    DText2(320, 205, "Calvendori", 2, 0, 6, 1, 1, 1, YELLOW, BLACK);
    DText2(320, 225, "Versione 1.2", 2, 0, 4, 1, 1, 1, LIGHTCYAN, BLACK);
    DText2(320, 250, CREDIT, 2, 0, 4, 1, 1, 1, LIGHTGREEN, BLACK);
  }
  for (;;) {
    const int k = Key();
    if (k == ESC || k == INV || k == SPA) break;
    if (SceltaT(1, &ok, 0) == 0) break;
  }
  w.Chiudi();
}
