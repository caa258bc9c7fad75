// A printout looked at before it is sent: its lines (up to 80 characters,
// as the printer takes them) in a window as wide as the screen, scrolled as
// the viewer scrolls, with a command to send it and one to leave it.
#pragma once

// A line that is a form feed alone ("\f") stands for a page's end and
// shows as a rule. 1 for ok (Enter, its initial or a click), 0 for
// "Annulla" (Esc, its initial or a click).
int PreviewLines(const char* tit, const char* const* lines, int n, const char* ok);
