// The window's state: everything the screens and their commands keep from
// one pass of the loop to the next, in one object, one part a screen or a
// concern. Start-up makes it afresh (ResetApp), so a run never sees what a
// run before it left. The main screen's global names (screen.h) refer
// into it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "DATA/date.h"
#include "GOBJ/Menu.h"
#include "GOBJ/PulText.h"
#include "KEYMOUSE/Mouse.h"
#include "rota/app/history.h"
#include "rota/app/renames.h"
#include "rota/core/absences.h"
#include "rota/core/month.h"

// The main screen: its objects and the list's position.
struct MainScreen {
  class Menu menu;
  Mouse mouse;
  PulText nam[MAXVIS];
  PulText con[2];
  PulText mov[6];
  date today{};
  int nv = 0;
  int ini = 0;
  int pe = -1;
};

// The month grid: the clicks in progress and the cells marked.
struct GridState {
  // 1 when at the previous poll the left (0) or right (1) button was down
  // over a cell.
  int pp[2] = {};
  // The cells the last Copri changed, marked until the next change.
  std::vector<MarkedCell> covered;
  bool covered_fresh = false;  // made by the step open now
  bool redraw = false;  // the cells' marks changed: the grid is drawn at the end of the pass
  // The book's letters laid over the month shown, and which letters are its
  // kinds' (a letter a cell can show), as read when the grid was last drawn.
  AbsenceDays away;
  bool kind_letter[256] = {};
  // The cells of a developed month that hold a shift on a day their worker
  // is away (the rule absent_worked), [row][day - 1].
  bool away_at_work[MAXLAV][MAXGIO] = {};
};

// A developed cell a right click wrote an absence letter over (a free day or
// a blank: a shift stays, for Copri or the grid's mark): what it held, so that cycling back to none gives it back.
// The records hold only while the month stays as the last right click left
// it; anything else that changes it makes them stale.
struct Overwritten {
  int day;  // 1..31
  std::string name;
  char was, wrote;
};
struct RightClicks {
  std::vector<Overwritten> overwritten;
  std::size_t marked = 0;  // a digest of the month shown as the last right click left it
};

// What the month files' commands keep between passes.
struct MonthFiles {
  char damaged[13] = "";     // the month file CaricaMese found but could not read
  char unanswered[13] = "";  // the .REC whose question was left unanswered
};

struct AppState {
  MainScreen main;
  GridState grid;
  RightClicks right_clicks;
  MonthFiles month_files;
  History history;
  // The renames whose lines Assenze.txt has and the configuration file not,
  // oldest first.
  std::vector<Rename> renames;
};

extern AppState app;

// The state as a start finds it.
void ResetApp();
