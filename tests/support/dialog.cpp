/*
 * Checks a dialog by comparing the yellow pixels around each line with those of the expected text
 * drawn alone at the same place.
 */
#include "tests/support/dialog.h"

namespace support {
namespace {

constexpr int LINE_Y[2] = {210, 235};

Rect Around(int line) { return {221, LINE_Y[line] - 12, 419, LINE_Y[line] + 12}; }

}  // namespace

Pixels DialogLine(const Frame& f, int line) { return ColourIn(f, 14, Around(line)); }

Pixels DialogLineOf(const char* text, int line) {
  return Drawn([&] { DText2(320, LINE_Y[line], text, 0, 0, 1, 1, 1, 1, 14, 0); }, 14, Around(line));
}

bool ShowsDialog(const Frame& f, const char* line0, const char* line1) {
  return DialogLine(f, 0) == DialogLineOf(line0, 0) && DialogLine(f, 1) == DialogLineOf(line1, 1);
}

}  // namespace support
