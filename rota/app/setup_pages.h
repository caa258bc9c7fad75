// What the two pages of the Setup window share: the look of their panels
// and captions, and the four command buttons on the right.
#pragma once

#include "GOBJ/PulText.h"
#include "rota/core/month.h"

// A sunken light grey panel, as behind the command buttons.
void SetupPanel(int x1, int y1, int x2, int y2);
// A caption in the pages' style: small stroked font, outlined, left-justified.
void SetupCaption(int x, int y, const char* s);

// Draws the two button panels and the buttons Ok, Annulla, other (which
// switches page) and Salva.
void ShowCommands(PulText cmd[4], const char* other);
// What a key does on either page: Enter gives 1 (Ok), Esc 0 (Annulla), Tab
// `page`; -1 for other keys.
int KeyResult(int k, int page);
// The command button a key stands for: "S" or "s" the switch; else -1.
int CommandKey(int k);
// Acts on command button b, or on the button clicked in this pass when b is
// negative: the page's result (1 Ok, 0 Annulla, switch gives `page`), or -1
// when the page goes on (nothing chosen, or Salva wrote the team edited).
int DoCommand(PulText cmd[4], int b, int page, const Month& team);
