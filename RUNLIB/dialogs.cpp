/*
 * Shows modal windows with one or two buttons. Dialog1 and Dialog2 open the window, draw it, wait
 * and close it; the others supply labels and pass the result on.
 */
#include "RUNLIB/dialogs.h"

#include "GOBJ/SceltaT.h"
#include "GOBJ/Window.h"
#include "KEYMOUSE/Key.h"
#include "RUNLIB/dialog_box.h"
#include "RUNLIB/lang.h"

using namespace dialog_box;

void Dialog1(const char* tit, const char* lin0, const char* lin1, const char* lp) {
  Window w;
  w.Apri(X1, Y1, X2, Y2, tit, COL);
  PulText b;
  Button(b, lp);
  Lines(lin0, lin1);
  for (;;) {
    int k = Key();
    if (k == ESC || k == INV) break;
    if (SceltaT(1, &b, 0) == 0) break;
  }
  w.Chiudi();
}

int Dialog2(const char* tit, const char* lin0, const char* lin1, const char* lp0, const char* lp1, int on_esc) {
  Window w;
  w.Apri(X1, Y1, X2, Y2, tit, COL);
  PulText b[2];
  Buttons(b, lp0, lp1);
  Lines(lin0, lin1);
  int answer = Answer(b, on_esc);
  w.Chiudi();
  return answer;
}

void Messaggio(const char* tit, const char* lin0, const char* lin1) {
  Dialog1(tit, lin0, lin1, Lang("Continua", "Continue"));
}

int Domanda(const char* tit, const char* lin0, const char* lin1) {
  return Dialog2(tit, lin0, lin1, Lang("Si", "Yes"), "No");
}

Reply Ask(const char* tit, const char* lin0, const char* lin1) {
  // The -1 lies outside the 0 and 1 of the buttons, so Esc reaches the default case; Domanda
  // leaves on_esc at 0 and gets the same result for Esc and No.
  switch (Dialog2(tit, lin0, lin1, Lang("Si", "Yes"), "No", -1)) {
    case 1: return Reply::yes;
    case 0: return Reply::no;
    default: return Reply::escape;
  }
}
