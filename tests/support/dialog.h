// The two text lines of a message or question dialog, as the dialogs draw
// them: 8x8 font, outlined, yellow, centred on x 320 at y 210 (line 0) and
// 235 (line 1).
#pragma once

#include "tests/support/pixels.h"

namespace support {

// The yellow pixels of line 0 or 1 in f, and those of text drawn there.
Pixels DialogLine(const Frame& f, int line);
Pixels DialogLineOf(const char* text, int line);
// f shows a dialog whose lines read line0 and line1.
bool ShowsDialog(const Frame& f, const char* line0, const char* line1);

}  // namespace support
