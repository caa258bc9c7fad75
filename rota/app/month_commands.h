// Moving months between memory and their files.
#pragma once

void CaricaMese();  // the current month's file, or an empty table; redraws the main window
int Carica();       // "Carica": pick a file and load it; 1 when loaded
void Salva();       // "Salva": write the current month's file
void ChiediSalva(); // offers to save unsaved changes
