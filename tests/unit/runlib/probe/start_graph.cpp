// Starts graphics on the real window backend; run without a display, it
// shows how the start-up fails.
#include "RUNLIB/graph.h"
#include "platform/sdl/sdl.h"

int main() {
  platform::sdl::install();
  StartGraph();
  return 0;
}
