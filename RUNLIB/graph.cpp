/*
 * Switches the screen to VGA graphics and back, ending the program on failure or when the user
 * confirms.
 */
#include "RUNLIB/graph.h"

#include <cstdio>

#include "KEYMOUSE/Mouse.h"
#include "RUNLIB/dialogs.h"
#include "RUNLIB/lang.h"
#include "platform/dos.h"
#include "platform/graphics.h"

void StartGraph() {
  int driver = VGA, mode = VGAHI;
  // Driver and font are registered before initgraph so that the driver need not be loaded from a
  // file.
  registerbgidriver(EGAVGA_driver);
  registerbgifont(small_font);
  initgraph(&driver, &mode, "");
  int code = graphresult();
  if (code != grOk) {
    std::printf("\nGraphics error: %s\n", grapherrormsg(code));
    std::fflush(stdout);
    dos::exit(1);
  }
}

void Exit() {
  Mouse m;
  m.DC();
  closegraph();
  dos::exit(0);
}

void Uscita() {
  if (Domanda(Lang("Esci", "Exit"), Lang("Vuoi veramente", "Do you really"), Lang("uscire ?", "want to quit ?")))
    Exit();
}
