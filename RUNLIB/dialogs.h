// Messages and yes/no questions in one small modal window in the middle of
// the screen. The screen under it comes back when it closes.
#pragma once

// One button labelled lp; returns when Enter, Esc or a click dismisses it.
void Dialog1(const char* tit, const char* lin0, const char* lin1, const char* lp);
// Buttons lp0 (left) and lp1 (right): 1 for the left one, 0 for the right;
// Esc gives on_esc.
int Dialog2(const char* tit, const char* lin0, const char* lin1, const char* lp0, const char* lp1, int on_esc = 0);

// Dialog1 with "Continua".
void Messaggio(const char* tit, const char* lin0, const char* lin1);
// Dialog2 with "Si" and "No": 1 yes, 0 no.
int Domanda(const char* tit, const char* lin0, const char* lin1);

// Domanda for a question where Esc (or closing the window) must not count
// as No: the answer left for later.
enum class Reply { no, yes, escape };
Reply Ask(const char* tit, const char* lin0, const char* lin1);
