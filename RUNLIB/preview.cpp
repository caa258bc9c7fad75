/*
 * Shows a printout in a modal window and waits until it is accepted or refused. Buttons and keys
 * are turned into the same commands, which either move the first line shown through PageTop or end
 * the loop. The page is redrawn only when that first line changes.
 */
#include "RUNLIB/preview.h"

#include "GOBJ/PulText.h"
#include "GOBJ/SceltaT.h"
#include "GOBJ/Window.h"
#include "GOBJ/cursor.h"
#include "KEYMOUSE/Key.h"
#include "RUNLIB/lang.h"
#include "RUNLIB/paging.h"
#include "platform/graphics.h"

namespace {

constexpr int X1 = 2, Y1 = 30, X2 = 634, Y2 = 474;
// The page: 46 rows of 8 pixels; 80 characters 7 pixels apart, which the
// 8x8 font allows (its glyphs keep their eighth column free, and box lines
// join across it).
constexpr int PX1 = 12, PY1 = 60, PX2 = 580, PY2 = 433;
constexpr int ROWS = 46, ROW_H = 8, COLS = 80, COL_W = 7;
// The last column starts at 16 + 7 * 79 = 569 and the last row at 62 + 8 * 45 = 422, so 8-pixel
// glyphs stay inside the page.
constexpr int TX = PX1 + 4, TY = PY1 + 2;

constexpr int OK = OWN_COMMAND, CANCEL = OWN_COMMAND + 1;
// Same order as SCROLL_LABEL: the button number from SceltaT indexes this table.
constexpr int SCROLL_COMMAND[4] = {PAGE_BACK, LINE_BACK, LINE_FORWARD, PAGE_FORWARD};
const char* const SCROLL_LABEL[4] = {"\x10\x10", "\x10", "\x11", "\x11\x11"};

// A row of text, or a page's end as a dashed rule across the page.
void DrawRow(const char* text, int y) {
  if (text[0] == '\f') {
    setcolor(DARKGRAY);
    for (int x = PX1 + 2; x + 1 < PX2 - 2; x += 4) line(x, y + ROW_H / 2, x + 1, y + ROW_H / 2);
    setcolor(BLACK);
    return;
  }
  settextstyle(0, 0, 1);
  settextjustify(0, 2);
  for (int i = 0; i < COLS && text[i] != '\0'; ++i) {
    const char c[2] = {text[i], '\0'};
    outtextxy(TX + COL_W * i, y, c);
  }
}

void DrawPage(const char* const* lines, int top, int n) {
  HiddenCursor hide;
  setfillstyle(SOLID_FILL, WHITE);
  bar(PX1, PY1, PX2, PY2);
  setcolor(BLACK);
  for (int k = 0; k < ROWS && top + k < n; ++k) DrawRow(lines[top + k], TY + ROW_H * k);
}

int KeyCommand(int k, char ok_key, char cancel_key) {
  if (k == INV) return OK;
  if (k == ESC) return CANCEL;
  // Larger codes must not reach the cast to char, where 335, for one, would turn into 79, the
  // letter O. If both labels share an initial, ok wins.
  if (k > 0 && k < 256) {
    const char up = static_cast<char>(k >= 'a' && k <= 'z' ? k - 32 : k);
    if (up == ok_key) return OK;
    if (up == cancel_key) return CANCEL;
  }
  return PageKey(k);
}

// Raises only a to z, just as KeyCommand does with the key, so the two can be compared.
char Initial(const char* s) { return static_cast<char>(s[0] >= 'a' && s[0] <= 'z' ? s[0] - 32 : s[0]); }

}  // namespace

int PreviewLines(const char* tit, const char* const* lines, int n, const char* ok) {
  Window w;
  w.Apri(X1, Y1, X2, Y2, tit, LIGHTGRAY);
  const char* cancel = Lang("Annulla", "Cancel");
  PulText scroll[4], cmd[2];
  const TStyle vertical = {0, 1, 1, 1, 1, 1};
  for (int i = 0; i < 4; ++i) scroll[i].SetShow(592, PY1 + 48 * i, 616, PY1 + 40 + 48 * i, fnorm, SCROLL_LABEL[i], vertical, pul);
  cmd[0].SetShow(200, 440, 300, 466, fnorm, ok, tnorm, pul);
  cmd[1].SetShow(340, 440, 440, 466, fnorm, cancel, tnorm, pul);
  // PageTop gives no negative line, so -1 forces the first drawing.
  int top = 0, shown = -1;
  int com = NO_COMMAND;
  while (com != OK && com != CANCEL) {
    top = PageTop(top, com, n, ROWS);
    if (top != shown) DrawPage(lines, top, n);
    shown = top;
    com = NO_COMMAND;
    while (com == NO_COMMAND) {
      const int s = SceltaT(4, scroll, 1);
      if (s >= 0) {
        com = SCROLL_COMMAND[s];
        break;
      }
      const int c = SceltaT(2, cmd, 0);
      if (c >= 0) {
        com = c == 0 ? OK : CANCEL;
        break;
      }
      com = KeyCommand(Key(), Initial(ok), Initial(cancel));
    }
  }
  w.Chiudi();
  return com == OK ? 1 : 0;
}
