// The worker list on the left of the main window and its commands.
#pragma once

void DisLav();        // sets NV and draws the visible name buttons (and the cells when developed)
void Muovi(int cm);   // 0 first, 1 page up, 2 row up, 3 row down, 4 page down, 5 last
void Modifica();      // renames the selected worker
void Inserisci();     // inserts a worker at the selection
void Cancella();      // deletes the selected worker
