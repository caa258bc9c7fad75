// Moving months between memory and their files.
#pragma once

void CaricaMese();  // the current month's file, or an empty table; redraws the main window
int Carica();       // "Carica": pick a file and load it; 1 when loaded
void Salva();       // "Salva": write the current month's file
// Offers to save unsaved changes: whether the month may be left. It may
// not when the user asked for the save and it did not complete (declined at
// "Sovrascrivere ?", cancelled at a device error), nor when the question
// was closed with Esc: then the step that asked is not taken, or the
// changes are lost.
enum class Leave { yes, unsaved, cancelled };
Leave ChiediSalva();

// What the month CaricaMese just showed calls for, once the screen can be
// seen: "File danneggiato:" for a month file that exists but cannot be
// read, then the question whether to take back its unsaved changes (.REC).
void MonthNotices();

// "File danneggiato:" with the name of a month file that cannot be read.
void SayDamaged(const char* fn);
