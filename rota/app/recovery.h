// Unsaved work kept when the program is ended from outside (logout,
// shutdown, a closed terminal or display).
//
// The month in memory, developed and not saved, is written in the month
// file's format beside its file with the extension .REC (Dic2026.REC), the
// same crash-safe way. It counts as waiting when it is not older than the
// month file, or there is no month file; the month commands offer it back.
#pragma once

// Installed at start-up: SIGTERM, SIGHUP and SIGINT end the program at its
// next keyboard test, after the unsaved month is written to its .REC (and
// the renamed lines the configuration does not hold go back, RenameBack).
void KeepUnsavedWorkAtEnd();

// rec (13 bytes): the .REC name of the month in force.
char* RecoveryFile(char* rec);

// The month in force has a .REC that is not older than its month file.
bool RecoveryWaiting();

// The month in force is saved: removes its .REC, if there is one; one whose
// question was left unanswered is set aside instead (SetRecoveryAside).
void DropRecovery();

// Sets the .REC of the month in force aside under the extension RE~
// (Dic2026.RE~, replacing an older one), named in aside (13 bytes); false,
// with the .REC left where it is, when it could not be copied.
bool SetRecoveryAside(char* aside);

// The question about the .REC of the month shown was left unanswered (Esc),
// or answered (false): while that month is in force, a save or an end from
// outside sets the unanswered .REC aside before anything replaces it.
void LeaveRecoveryUnanswered(bool unanswered);
