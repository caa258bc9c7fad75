// The main screen's commands, one row each in COMMANDS (commands.cpp): the
// menu item that runs it, the key that runs it from the main loop, or both.
// A new command or key is one row there.
#pragma once

struct Command {
  const char* menu;  // title of the menu that holds it, or null for a key only
  const char* item;  // its label in that menu
  int key;           // the key that runs it (Key's code), or 0 for none
  void (*run)();
  // What Ctrl+Z says it takes back ("Annulla: Copri") when the command
  // changes the month shown; null for a command that does not.
  const char* step = nullptr;
};

// The menu bar of the rows that have a menu: a menu stands where its title
// first appears, its items in the rows' order. Menu::Check numbers the items
// from 1 through the menus in order.
void LoadMenu();
void OnMenu(int item);  // the command of that item number; any other does nothing
void OnKey(int k);      // the command of that key; any other does nothing

void StepMonth(int dir);  // -1 the month before, 1 the month after

// What the loop does at the end of each pass: the step of the pass closed,
// the grid's marks and the undo line drawn when they changed.
void EndOfPass();
