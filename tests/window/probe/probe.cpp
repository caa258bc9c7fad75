// The program the window tests drive: opens the real window, draws a known
// picture (blue, a white square at 300-339), shows the arrow cursor, and
// reports on stdout, one line each, what it receives: "key N", "down X Y",
// "up X Y", "alt 1" / "alt 0". F10 ends it. Started without a display it
// reports "error TEXT". Ended from outside (a signal, or the display going
// away) its end handler reports "end SIGNAL".
#include <cstdio>

#include "KEYMOUSE/Key.h"
#include "KEYMOUSE/Mouse.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "platform/sdl/sdl.h"
#include "platform/termination.h"

namespace {

void report_end(int signal) { std::printf("end %d\n", signal); }

}  // namespace

int main() {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  platform::sdl::install();
  platform::set_end_handler(report_end);
  platform::note_end_signals();
  int driver = VGA, mode = VGAHI;
  initgraph(&driver, &mode, "");
  int result = graphresult();
  if (result != grOk) {
    std::printf("error %s\n", grapherrormsg(result));
    return 1;
  }
  setfillstyle(SOLID_FILL, BLUE);
  bar(0, 0, 639, 479);
  setfillstyle(SOLID_FILL, WHITE);
  bar(300, 300, 339, 339);

  Mouse M;
  M.Attiva();
  M.AC();
  std::printf("ready\n");
  unsigned char buttons = 0;
  int alt = 0;
  for (;;) {
    int k = Key();
    if (k != 0) std::printf("key %d\n", k);
    if (k == F10) break;
    M.SM();
    if ((M.Bmouse & 1) != (buttons & 1)) std::printf("%s %d %d\n", M.PSin ? "down" : "up", M.Xm, M.Ym);
    buttons = M.Bmouse;
    if (ALT() != alt) {
      alt = ALT();
      std::printf("alt %d\n", alt);
    }
  }
  M.DC();
  closegraph();
  dos::exit(0);
}
