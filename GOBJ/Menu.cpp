#include "GOBJ/Menu.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "GOBJ/SceltaT.h"
#include "GOBJ/cursor.h"
#include "KEYMOUSE/Key.h"
#include "platform/dos.h"
#include "platform/graphics.h"

namespace {

constexpr FStyle ITEM_FRAME = {0, 0, 1};
constexpr TStyle ITEM_TEXT = {0, 0, 1, 1, 0, 1};
constexpr Palette ITEM_PAL = {{LIGHTGRAY, LIGHTGRAY, LIGHTGRAY, LIGHTGRAY, WHITE, BLACK, BLUE, BLUE,
                               LIGHTGRAY, RED, LIGHTRED, WHITE, LIGHTGREEN, BLACK, BLUE, BLUE}};

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// One open drop-down: its item buttons and the screen saved under it.
struct DropDown {
  PulText it[MENU_ITEMS];
  int n = 0;
  void* under = nullptr;
  int x = 0, y = 0;

  // A drop-down left without closing (the program unwinds past it) frees
  // its picture without drawing it.
  ~DropDown() {
    if (under) dos::farfree(under);
  }
  void Restore() {
    if (!under) return;
    HiddenCursor hide;
    putimage(x, y, under, COPY_PUT);
    dos::farfree(under);
    under = nullptr;
  }
};

// Reads one line, dropping its end (and any CR) and whatever lies beyond
// max characters; false at the end of the file.
bool ReadLine(std::FILE* f, char* out, int max) {
  int n = 0, ch;
  bool any = false;
  while ((ch = std::fgetc(f)) != EOF) {
    any = true;
    if (ch == '\n') break;
    if (ch != '\r' && n < max) out[n++] = static_cast<char>(ch);
  }
  out[n] = 0;
  return any;
}

// The items are measured in the stroked font at size 5 although they are
// drawn in the 8x8 font. Where the stroked font runs narrower than the 8x8
// one, the width is raised so that a label, drawn from 12 px in, still ends
// inside its item's face: otherwise it would spill past the panel and stay on
// the screen after the saved background is put back.
int ItemsWidth(const char (*items)[MAXCHV + 1], int n) {
  int lu = 0, drawn = 0;
  settextstyle(SMALL_FONT, HORIZ_DIR, 5);
  for (int j = 0; j < n; ++j) lu = std::max(lu, textwidth(items[j]));
  settextstyle(ITEM_TEXT.c, ITEM_TEXT.d, ITEM_TEXT.g);
  for (int j = 0; j < n; ++j) drawn = std::max(drawn, textwidth(items[j]));
  return std::max(lu, drawn - 13);
}

bool ReadCount(std::FILE* f, int hi, int& v) {
  char line[5];
  if (!ReadLine(f, line, 4)) return false;
  char* end;
  v = static_cast<int>(std::strtol(line, &end, 10));
  return end != line && v >= 1 && v <= hi;
}

}  // namespace

void Menu::Set(int n, const char t[][MAXCHV + 1], const int counts[], const char items[][MENU_ITEMS][MAXCHV + 1]) {
  nt = Clamp(n, 1, MENU_TITLES);
  for (int i = 0; i < nt; ++i) {
    CopyLabel(tit[i], t[i], MAXCHV);
    nm[i] = Clamp(counts[i], 1, MENU_ITEMS);
    for (int j = 0; j < nm[i]; ++j) CopyLabel(voc[i][j], items[i][j], MAXCHV);
  }
  palt = 0;
}

int Menu::Leggi(std::FILE* f) {
  int n, counts[MENU_TITLES];
  char t[MENU_TITLES][MAXCHV + 1], items[MENU_TITLES][MENU_ITEMS][MAXCHV + 1];
  if (!ReadCount(f, MENU_TITLES, n)) return 0;
  for (int i = 0; i < n; ++i)
    if (!ReadLine(f, t[i], MAXCHV)) return 0;
  for (int i = 0; i < n; ++i) {
    if (!ReadCount(f, MENU_ITEMS, counts[i])) return 0;
    for (int j = 0; j < counts[i]; ++j)
      if (!ReadLine(f, items[i][j], MAXCHV)) return 0;
  }
  Set(n, t, counts, items);
  return 1;
}

void Menu::Show() {
  HiddenCursor hide;
  settextstyle(tnorm.c, tnorm.d, tnorm.g);
  int x = 2;
  for (int i = 0; i < nt; ++i) {
    const int x2 = x + textwidth(tit[i]) + 22;
    p[i].SetShow(x, 2, x2, 24, fnorm, tit[i], tnorm, pul);
    settextstyle(tnorm.c, tnorm.d, tnorm.g);
    x = x2 + 2;
  }
}

void Menu::SetShow(int n, const char t[][MAXCHV + 1], const int counts[],
                   const char items[][MENU_ITEMS][MAXCHV + 1]) {
  Set(n, t, counts, items);
  Show();
}

int Menu::Check() {
  if (!ALT() && palt) {
    palt = 0;
    const int r = Attiva(1);
    palt = 0;
    return r;
  }
  const int r = Attiva(0);
  palt = r == -1 ? static_cast<unsigned char>(ALT()) : 0;
  return r;
}

int Menu::Number(int menu, int item) const {
  int n = 1 + item;
  for (int i = 0; i < menu; ++i) n += nm[i];
  return n;
}

int Menu::Attiva(int ap) {
  if (nt < 1) return -1;  // never set: nothing to open
  DropDown dd;
  int open = -1, target = 0, hl = 0, res = -1;
  bool left_was_down = false;
  palt = 0;

  for (;;) {
    if (ap == 1 && target != open) {
      dd.Restore();
      {
        HiddenCursor hide;
        open = target;
        hl = 0;
        palt = 0;
        left_was_down = false;
        dd.n = nm[open];
        const int lu = ItemsWidth(voc[open], dd.n);
        dd.x = p[open].x1;
        dd.y = 25;
        const int x2 = dd.x + lu + 32, y2 = 18 * dd.n + 34;
        const unsigned size = imagesize(dd.x, dd.y, x2, y2);
        dd.under = size ? dos::farmalloc(size) : nullptr;
        if (dd.under) getimage(dd.x, dd.y, x2, y2, dd.under);
        DFin2(dd.x, dd.y, x2, y2, 1, 2, 1, BLACK, WHITE, LIGHTGRAY, DARKGRAY);
        for (int j = 0; j < dd.n; ++j) dd.it[j].Set(dd.x + 4, 29 + 18 * j, dd.x + lu + 26, 46 + 18 * j, ITEM_FRAME,
                                                    voc[open][j], ITEM_TEXT, ITEM_PAL);
      }
      for (int j = 0; j < dd.n; ++j) dd.it[j].Show();
      dd.it[0].Aggiorna(1);
      dd.it[0].p = 2;
    }

    // One pass over the open drop-down (if any) and the titles. The pass
    // takes its input step first, so that the item, Alt and title polls all
    // see the same mouse: a release over an item must reach the item before
    // the release test of the titles could take it for a click outside.
    const int k = ap == 1 ? Key() : 0;
    Mouse m;
    m.SM();
    bool decided = false;
    if (ap == 1) {
      const int f = SceltaT(dd.n, dd.it, 0);
      if (f >= 0) {
        res = Number(open, f);
        decided = true;
      } else if (!ALT() && palt) {
        palt = 0;
        res = 0;
        decided = true;
      } else {
        palt = static_cast<unsigned char>(ALT());
        if (k == INV || k == SPA) {
          res = Number(open, hl);
          decided = true;
        } else if (k == ESC) {
          res = 0;
          decided = true;
        } else if ((k == SU || k == GIU) && dd.it[hl].p != 1) {
          dd.it[hl].Aggiorna(0);
          hl = (hl + (k == SU ? dd.n - 1 : 1)) % dd.n;
          dd.it[hl].Aggiorna(1);
          dd.it[hl].p = 2;
        } else if (k == DES) {
          target = (target + 1) % nt;
        } else if (k == SIN) {
          target = (target + nt - 1) % nt;
        }
        if (!decided)
          for (int j = 0; j < dd.n; ++j)
            if (dd.it[j].p == 1 && j != hl) {
              dd.it[hl].Aggiorna(0);
              hl = j;
              break;
            }
      }
    }
    if (!decided) {
      const int t = SceltaT(nt, p, 0);
      if (t >= 0 && t != open) {
        ap = 1;
        target = t;
      } else {
        m.SM();
        if (!m.PSin && left_was_down) res = 0;
        left_was_down = m.PSin;
      }
    }

    if (res == -1 && ap == 1) continue;  // next pass, or the switch to the target
    if (ap == 1) dd.Restore();
    return res;
  }
}

void Menu::Del(int col) {
  for (int i = 0; i < nt; ++i) p[i].Del(col);
}
