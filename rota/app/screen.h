// The main screen's objects, state and drawing: header, main window,
// selection highlight, exit command, About box. The objects live for the
// whole run, in the window's state (app_state.h).
#pragma once

#include "DATA/date.h"
#include "GOBJ/Menu.h"
#include "GOBJ/PulText.h"
#include "GOBJ/styles.h"
#include "KEYMOUSE/Mouse.h"
#include "rota/core/state.h"

extern class Menu& Menu;  // the menu bar: File, Setup, Azioni, ?
extern Mouse& M;          // cursor shape and the hide/show brackets of the screens
extern PulText (&Nam)[MAXVIS];  // name buttons of the visible rows; button i shows worker ini + i
extern PulText (&Con)[2];  // month buttons: 0 previous, 1 next
extern PulText (&Mov)[6];  // movement buttons, commands 0 to 5 of Muovi
extern const FStyle fst; // 0, 0, 1: caption panels, day labels, names, cells
extern const TStyle tsm; // 2, 0, 4, 0, 1, 1: day labels and names

extern date& Today;  // the system date, read once at start-up
extern int& NV;      // worker rows on screen: the smaller of NT and MAXVIS
extern int& ini;     // the worker in the first visible row (scroll position)
extern int& pe;      // the highlighted visible row (worker ini + pe); -1 before the first

void DisMenu();
void DisFin();
void EvidPul(int npe);  // a negative npe removes the highlight
void Quit();
void About();
