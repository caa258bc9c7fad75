#include "RUNLIB/viewer.h"

#include <cstdio>
#include <cstring>

#include "GOBJ/PulText.h"
#include "GOBJ/SceltaT.h"
#include "GOBJ/Window.h"
#include "GOBJ/cursor.h"
#include "KEYMOUSE/Key.h"
#include "RUNLIB/errors.h"
#include "RUNLIB/files.h"
#include "RUNLIB/paging.h"
#include "RUNLIB/util.h"
#include "platform/dos.h"
#include "platform/graphics.h"

namespace {

// A page: its lines and their pitch. A file's page is 25 lines of 8
// pixels; the program's own lines (ViewLines) stand one pixel apart, 22 a
// page.
struct Page {
  int lines, pitch;
};
constexpr Page FILE_PAGE = {25, 8};
constexpr Page LINES_PAGE = {22, 9};
// The line table was one 64 KB block of far pointers; longer files are cut
// there.
constexpr int MAXLINES = 65535 / 4;
constexpr int LINE_SIZE = 43;  // 42 characters a line

constexpr int CLOSE = OWN_COMMAND;

constexpr int BUTTON_COMMAND[5] = {PAGE_BACK, LINE_BACK, LINE_FORWARD, PAGE_FORWARD, CLOSE};
const char* const BUTTON_LABEL[5] = {"\x10\x10", "\x10", "\x11", "\x11\x11", "\xDB"};

int KeyCommand(int k) { return k == INV || k == ESC ? CLOSE : PageKey(k); }

int CountLines(std::FILE* f) {
  int n = 0;
  for (int c; (c = std::fgetc(f)) != EOF;)
    if (c == '\n') ++n;
  return n;
}

// Reads numr lines into par, each into a block of its own; a line that finds
// no block is dropped. Gives the lines kept.
int ReadLines(std::FILE* f, char** par, int numr) {
  char buf[50];
  for (int i = 0; i < numr;) {
    // Fgets leaves the buffer alone at the end of the file, so without this a missing line would
    // repeat the one before.
    buf[0] = '\0';
    Fgets(buf, LINE_SIZE, f);
    char* line = static_cast<char*>(dos::farmalloc(std::strlen(buf) + 1));
    if (line) {
      std::strcpy(line, buf);
      par[i++] = line;
    } else {
      // Lowering numr instead of raising i leaves no gap in par: if the second of 3 lines finds no
      // block, par holds the first and third and the result is 2.
      --numr;
    }
  }
  return numr;
}

void DrawPage(const char* const* par, int iniz, int fine, Page page) {
  HiddenCursor hide;
  setcolor(BLACK);
  setfillstyle(SOLID_FILL, WHITE);
  bar(143, 148, 477, 351);
  for (int k = iniz; k < fine; ++k) DText2(147, 150 + page.pitch * (k - iniz), par[k], 0, 0, 1, 0, 0, 2, BLACK, BLACK);
}

void Browse(const char* tit, const char* const* par, int numr, Page page) {
  const int lin = page.lines;
  Window w;
  w.Apri(135, 120, 505, 359, tit, WHITE);
  PulText b[5];
  const TStyle vertical = {0, 1, 1, 1, 1, 1};
  for (int i = 0; i < 5; ++i) b[i].SetShow(478, 147 + 41 * i, 498, 188 + 41 * i, fnorm, BUTTON_LABEL[i], vertical, pul);
  int iniz = 0, piniz = 1, fine = min(numr, lin);
  int com = NO_COMMAND;
  for (;;) {
    if (numr > lin) {
      iniz = PageTop(iniz, com, numr, lin);
      fine = min(iniz + lin, numr);
    }
    if (iniz != piniz) DrawPage(par, iniz, fine, page);
    com = NO_COMMAND;
    piniz = iniz;
    while (com == NO_COMMAND) {
      int i = SceltaT(5, b, 1);
      com = i >= 0 ? BUTTON_COMMAND[i] : KeyCommand(Key());
    }
    if (com == CLOSE) break;
  }
  w.Chiudi();
}

}  // namespace

void ViewFile(const char* tit, const char* filename) {
  std::FILE* f = Fopen(filename, "rt");
  if (!f) return;
  int numr = CountLines(f);
  const bool cut = numr > MAXLINES;
  if (cut) numr = MAXLINES;
  // Freed however the viewer ends, also when the program unwinds past it.
  struct Lines {
    char** par = nullptr;
    int n = 0;
    ~Lines() {
      for (int i = 0; i < n; ++i) dos::farfree(par[i]);
      if (par) dos::farfree(par);
    }
  } lines;
  if (numr > 0) {
    lines.par = static_cast<char**>(dos::farmalloc(static_cast<unsigned long>(numr) * sizeof(char*)));
    if (!lines.par) {
      MemError();
      std::fclose(f);
      return;
    }
  }
  if (cut) MemError();
  std::rewind(f);
  lines.n = ReadLines(f, lines.par, numr);
  std::fclose(f);
  Browse(tit, lines.par, lines.n, FILE_PAGE);
}

void ViewLines(const char* tit, const char* const* lines, int n) { Browse(tit, lines, n, LINES_PAGE); }
