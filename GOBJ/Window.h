// The modal window of the dialogs: a framed box with a title bar and a
// 3-pixel shadow. Apri saves the pixels it covers and Chiudi puts them back,
// so overlapping windows must close in the reverse order of opening.
#pragma once

#include "GOBJ/styles.h"

class Window {
 public:
  unsigned char col = 0;  // body colour
  int x1 = 0;
  int x2 = 0;
  int y1 = 0;
  int y2 = 0;
  void* bk1 = nullptr;  // the screen under (x1, y1)-(x2+3, y2+3) while open, or null
  char title[MAXCH + 1] = {};

  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();  // releases a buffer still held, without restoring

  // Without memory for the saved image the window is still shown, and
  // Chiudi then leaves it on the screen.
  void Apri(int x1, int y1, int x2, int y2, const char* title, int col);
  void Show(int x1, int y1, int x2, int y2, const char* title, int col);
  // Empties the body and draws the title bar with the new title.
  void Clear(const char* title);
  // Restores the saved pixels once; without a buffer it does nothing.
  void Chiudi();

 private:
  void TitleBar();
};
