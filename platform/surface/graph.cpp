// Starting and stopping graphics, results and their messages, and the
// driver and font "registered from memory" (both are built in).
#include <cstdio>
#include <string>

#include "platform/backend.h"
#include "platform/surface/surface.h"

using platform::surface::g;

const unsigned char EGAVGA_driver[] = "EGAVGA";
const unsigned char small_font[] = "SMALL";

namespace {
// Kept apart from g.result because graphresult clears the code, while grapherrormsg still needs
// the reason afterwards.
std::string open_failure;  // the backend's reason for the last failed start
}

int registerbgidriver(const void*) { return VGA; }
int registerbgifont(const void*) { return SMALL_FONT; }

// A null driver counts as DETECT and a null mode as VGAHI. The mode is checked only when VGA is
// asked for by name: DETECT with any mode passes, and VGAHI is written back.
void initgraph(int* graphdriver, int* graphmode, const char*) {
  int driver = graphdriver ? *graphdriver : DETECT;
  int mode = graphmode ? *graphmode : VGAHI;
  int result = grOk;
  if (driver != DETECT && driver != VGA) result = grInvalidDriver;
  else if (driver == VGA && mode != VGAHI) result = grInvalidMode;
  if (result == grOk) {
    const Status opened = platform::backend().open();
    if (!opened) {
      result = grNotDetected;
      open_failure = opened.why().empty() ? "no reason given" : opened.why();
    }
  }
  if (result != grOk) {
    // A failed start leaves the rest of the drawing state and *graphmode untouched, since the
    // reset comes only after a successful open.
    g.result = result;
    if (graphdriver) *graphdriver = result;
    return;
  }
  g.reset();
  if (graphdriver) *graphdriver = VGA;
  if (graphmode) *graphmode = VGAHI;
}

void closegraph() { platform::backend().close(); }

int graphresult() {
  // Reading clears the code, so a second call gives grOk; callers must keep the first value.
  int r = g.result;
  g.result = grOk;
  return r;
}

const char* grapherrormsg(int errorcode) {
  // Static so the returned pointer outlives the call; the next grNotDetected request rewrites the
  // text.
  static std::string not_detected;
  switch (errorcode) {
    case grOk: return "No error";
    case grNoInitGraph: return "Graphics not started (initgraph was not called)";
    case grNotDetected:
      not_detected = "No graphics display could be opened";
      if (!open_failure.empty()) not_detected += ": " + open_failure;
      return not_detected.c_str();
    case grFileNotFound: return "Graphics driver file not found";
    case grInvalidDriver: return "Invalid graphics driver";
    case grNoLoadMem: return "Not enough memory for the graphics driver";
    case grInvalidMode: return "Invalid graphics mode for this driver";
    case grError: return "Graphics error";
    default: return "Unknown graphics error";
  }
}
