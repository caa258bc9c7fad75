// Paging through lines, as the viewer and the preview page theirs: the
// commands, the keys that give them, and where the page then starts.
#pragma once

enum PageCommand {
  NO_COMMAND,
  PAGE_BACK,
  LINE_BACK,
  LINE_FORWARD,
  PAGE_FORWARD,
  FIRST_PAGE,
  LAST_PAGE,
  OWN_COMMAND,  // a window's own commands are numbered from here
};

// Page Up, Up, Down, Page Down, Home and End; NO_COMMAND for other keys.
int PageKey(int k);

// The first line shown after com, kept to 0..n - lines (0 when all fit).
int PageTop(int top, int com, int n, int lines);
