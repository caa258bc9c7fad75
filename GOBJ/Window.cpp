/*
 * Draws the dialog frame in layers and keeps the covered pixels in bk1 from Apri to Chiudi. Show
 * records the corner that Chiudi later restores to, but leaves bk1 alone.
 */
#include "GOBJ/Window.h"

#include "GOBJ/cursor.h"
#include "platform/dos.h"
#include "platform/graphics.h"

Window::~Window() {
  if (bk1) dos::farfree(bk1);
}

void Window::Apri(int a1, int b1, int a2, int b2, const char* t, int c) {
  {
    // With the cursor still visible, getimage would save its picture too and Chiudi would put it
    // back.
    HiddenCursor hide;
    if (bk1) dos::farfree(bk1);  // a window opened again without closing keeps no stale image
    bk1 = nullptr;
    unsigned size = imagesize(a1, b1, a2 + 3, b2 + 3);
    if (size) bk1 = dos::farmalloc(size);
    if (bk1) getimage(a1, b1, a2 + 3, b2 + 3, bk1);
  }
  Show(a1, b1, a2, b2, t, c);
}

void Window::Show(int a1, int b1, int a2, int b2, const char* t, int c) {
  x1 = a1;
  y1 = b1;
  x2 = a2;
  y2 = b2;
  col = static_cast<unsigned char>(c);
  CopyLabel(title, t, MAXCH);
  HiddenCursor hide;
  DFin2(x1, y1, x2 + 3, y2 + 3, 1, 3, 1, BLACK, WHITE, col, DARKGRAY);
  // The outer ring and bevel take 2 pixels, these four rings and their bevel 5 more, so the face
  // starts at x1 + 7, the inset used for the title and body.
  DFin2(x1 + 2, y1 + 2, x2 - 2, y2 - 2, 4, 0, 1, CYAN, DARKGRAY, col, WHITE);
  TitleBar();
  setcolor(BLACK);
  rectangle(x1 + 7, y1 + 7, x2 - 7, y2 - 7);
}

void Window::Clear(const char* t) {
  CopyLabel(title, t, MAXCH);
  HiddenCursor hide;
  DFin2(x1 + 7, y1 + 7, x2 - 7, y2 - 7, 0, 0, 1, BLACK, BLACK, col, BLACK);
  TitleBar();
}

void Window::Chiudi() {
  if (!bk1) return;
  HiddenCursor hide;
  putimage(x1, y1, bk1, COPY_PUT);
  dos::farfree(bk1);
  bk1 = nullptr;
}

void Window::TitleBar() { DFT(x1 + 7, y1 + 7, x2 - 7, y1 + 27, fnorm, BLACK, WHITE, CYAN, DARKGRAY, title, tnorm, WHITE, BLACK); }
