// The menu bar: up to four titles along the top of the screen, each with a
// drop-down of up to five items. Check is called once per pass of the main
// loop; while the menu is closed it gives -1 at once. A click on a title or
// a tap of Alt opens a drop-down, and Check then stays inside it until an
// item is chosen (its number, counted from 1 across all menus in order) or
// the menu is dismissed (0), with the screen under the drop-down restored.
#pragma once

#include <cstdio>

#include "GOBJ/PulText.h"

constexpr int MENU_TITLES = 4;
constexpr int MENU_ITEMS = 5;

class Menu {
 public:
  PulText p[MENU_TITLES];
  unsigned char palt = 0;  // Alt held at the last check with nothing happening
  int nt = 0;
  int nm[MENU_TITLES] = {};
  char tit[MENU_TITLES][MAXCHV + 1] = {};
  char voc[MENU_TITLES][MENU_ITEMS][MAXCHV + 1] = {};

  // Counts are brought into 1..4 titles and 1..5 items, labels cut to MAXCHV.
  void Set(int nt, const char tit[][MAXCHV + 1], const int nm[], const char voc[][MENU_ITEMS][MAXCHV + 1]);
  // Reads a menu file from an open text stream: the title count, the titles,
  // then for each menu its item count and its items, one a line. Gives 1, or
  // 0 on a short or malformed file, which leaves the menu as it was.
  // LoadMenuFile, in RUNLIB, opens the file.
  int Leggi(std::FILE* f);
  void Show();
  void SetShow(int nt, const char tit[][MAXCHV + 1], const int nm[], const char voc[][MENU_ITEMS][MAXCHV + 1]);
  int Check();
  // ap 0: one mouse step on the titles; ap 1: opens the first menu for the
  // keyboard. Gives an item number, 0 or -1.
  int Attiva(int ap);
  void Del(int col);

 private:
  int Number(int menu, int item) const;
};
