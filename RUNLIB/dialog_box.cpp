/*
 * Draws a two-line message and its buttons at fixed screen positions, then polls keyboard and
 * mouse until one of two buttons is chosen. Buttons has to fill the pair before Answer runs, since
 * Answer takes its hot keys from the stored labels. The left button gives 1, the right 0.
 */
#include "RUNLIB/dialog_box.h"

#include "GOBJ/SceltaT.h"
#include "GOBJ/cursor.h"
#include "KEYMOUSE/Key.h"
#include "platform/graphics.h"
#include "platform/names.h"

namespace dialog_box {
namespace {

constexpr int BY1 = 270, BY2 = 300;

void Place(PulText& b, int x1, int x2, const char* label) {
  b.SetShow(x1, BY1, x2, BY2, fnorm, label, tnorm, pul);
}

}  // namespace

void Lines(const char* lin0, const char* lin1) {
  HiddenCursor hide;
  DText(320, 210, lin0, tnorm, YELLOW, BLACK);
  DText(320, 235, lin1, tnorm, YELLOW, BLACK);
}

void Button(PulText& b, const char* label) { Place(b, 240, 400, label); }

void Buttons(PulText b[2], const char* left, const char* right) {
  Place(b[0], 240, 310, left);
  Place(b[1], 330, 400, right);
}

int Answer(PulText b[2], int on_esc) {
  int hot0 = platform::ascii_upper(static_cast<unsigned char>(b[0].s[0]));
  int hot1 = platform::ascii_upper(static_cast<unsigned char>(b[1].s[0]));
  int answer = -1;
  bool esc = false;  // the answer came from Esc alone
  while (answer == -1) {
    int k = Key();
    int uk = k > 0 ? platform::ascii_upper(k) : 0;  // no key must never match an empty label
    if (k == INV || (uk && uk == hot0)) answer = 1;
    // Tested second, so when both labels start with the same letter, that key gives 0.
    if (k == ESC || (uk && uk == hot1)) answer = 0;
    int r = SceltaT(2, b, 0);
    if (r == 0) answer = 1;
    if (r == 1) answer = 0;
    // A click completed in the same pass outranks Esc: with r = 0 the result is 1, whatever on_esc
    // holds.
    esc = k == ESC && r < 0;
  }
  return esc ? on_esc : answer;
}

}  // namespace dialog_box
