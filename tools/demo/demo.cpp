// Shows that the platform works on this desktop: the palette, lines, bars,
// both fonts, the key codes and clicks as the program will see them, and
// the cursor shapes (right button: next shape). Esc or closing the window
// ends it.
#include <cstdio>

#include "KEYMOUSE/Key.h"
#include "KEYMOUSE/Mouse.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "platform/sdl/sdl.h"

namespace {

// Clears a ten-row strip from x to column 630 before writing, so a shorter text leaves nothing of
// a longer one behind; text starts one row down to keep a margin.
void label(int x, int y, const char* text, int colour) {
  Mouse m;
  m.DC();
  setfillstyle(SOLID_FILL, 1);
  bar(x, y, 630, y + 9);
  setcolor(colour);
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  outtextxy(x, y + 1, text);
  m.AC();
}

void draw_screen() {
  Mouse m;
  m.DC();
  setfillstyle(SOLID_FILL, 1);
  bar(0, 0, 639, 479);
  for (int c = 0; c < 16; ++c) {
    setfillstyle(SOLID_FILL, c);
    // Swatches are 33 pixels wide at a pitch of 37: colour 15 spans 575 to 607, inside the 640
    // columns.
    bar(20 + c * 37, 20, 20 + c * 37 + 32, 60);
    setcolor(15);
    rectangle(20 + c * 37, 20, 20 + c * 37 + 32, 60);
  }
  setcolor(14);
  // Each line's ends average to (120, 130), so all eleven cross there.
  for (int i = 0; i <= 10; ++i) line(20, 80 + i * 10, 220, 180 - i * 10);
  setcolor(11);
  rectangle(240, 80, 420, 180);
  setcolor(15);
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  outtextxy(250, 90, "Calvendori \x85\x8A\x97 \xB0\xB1\xB2\xDB");
  settextstyle(SMALL_FONT, HORIZ_DIR, 4);
  outtextxy(250, 110, "Lu Ma Me Gi Ve Sa Do 31");
  settextstyle(SMALL_FONT, HORIZ_DIR, 6);
  outtextxy(250, 130, "Sviluppa norm.");
  settextstyle(DEFAULT_FONT, VERT_DIR, 1);
  outtextxy(440, 80, "vertical");
  m.AC();
  // label sets its own horizontal style, so the vertical one just used does not carry over.
  label(20, 220, "Type keys, click, press Alt. Right button: next cursor. Esc: end.", 15);
}

}  // namespace

int main() {
  platform::sdl::install();
  int driver = VGA, mode = VGAHI;
  registerbgidriver(EGAVGA_driver);
  registerbgifont(small_font);
  initgraph(&driver, &mode, "");
  int result = graphresult();
  if (result != grOk) {
    std::printf("\nGraphics error: %s\n", grapherrormsg(result));
    return 1;
  }

  Mouse M;
  M.Attiva();
  M.CM(1);
  draw_screen();
  M.AC();

  unsigned char buttons = 0;
  int alt = 0;
  char text[80];
  for (;;) {
    int k = Key();
    if (k == ESC) break;
    // Zero means no key to show; the mouse and Alt are still polled in that pass.
    if (k != 0) {
      std::snprintf(text, sizeof text, "Key: %d", k);
      label(20, 250, text, 14);
    }
    M.SM();
    // Redrawn only when the buttons change, so the position shown is that of the last press or
    // release.
    if (M.Bmouse != buttons) {
      // Acts on the press alone: 0 to 2 steps the shape, 2 to 3 does not.
      if ((M.Bmouse & 2) && !(buttons & 2)) M.CM(M.Tm + 1);
      std::snprintf(text, sizeof text, "Mouse: %d %d buttons %d  cursor %d", M.Xm, M.Ym, M.Bmouse, M.Tm);
      label(20, 270, text, 10);
      buttons = M.Bmouse;
    }
    if (ALT() != alt) {
      alt = ALT();
      label(20, 290, alt ? "Alt held" : "Alt up", 13);
    }
  }
  M.DC();
  closegraph();
  dos::exit(0);
}
