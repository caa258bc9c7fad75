// Every widget operation that draws hides the mouse cursor for the length
// of its drawing and shows it again after; the driver counts hides, so
// these brackets nest.
#pragma once

#include "KEYMOUSE/Mouse.h"

class HiddenCursor {
 public:
  HiddenCursor() { m.DC(); }
  ~HiddenCursor() { m.AC(); }
  HiddenCursor(const HiddenCursor&) = delete;
  HiddenCursor& operator=(const HiddenCursor&) = delete;

 private:
  Mouse m;
};
