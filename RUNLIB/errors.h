// The error reports: the critical-error window raised inside a failing DOS
// call, the retry question for a file that cannot be opened, and the
// memory message.
#pragma once

// The critical-error area: the error window with its shadow. ErrorWin draws
// without saving what it covers; the handler puts the area back as soon as
// the window is answered, whatever file work raised it. The file wrappers
// also save the area (Getbkerr) and put it back (Putbkerr) if an error came.
extern void* bkerr;  // saved picture of the area, or null
extern int errocc;   // 1 once the handler ran since the last Putbkerr

// Disk-error texts, row = DOS critical-error code 0..20.
constexpr int NERRMSG = 21;
extern const char err_msg_ita[NERRMSG][25];
extern const char err_msg_eng[NERRMSG][25];

// Installed with dos::harderr. Retry makes the call try again; cancel, and
// any answer on a device error, makes the call fail while the program goes
// on, so no unsaved work is lost.
void ErrorHandler(int errval, int ax, int bp, int si);

// How many critical-error windows were answered so far: a caller whose file
// work failed tells by it whether the user has already heard of the failure.
int CriticalErrors();

// Draws the error window (without saving the screen) and waits for the
// answer: 1 retry, 2 cancel. ax with bit 15 set is a device error; else
// drive (0 = A) and errorno name the disk and the error. A code with no
// table row shows the general-failure text.
int ErrorWin(int ax, int drive, int errorno);

void Getbkerr();
void Putbkerr();

// 1 to retry opening nomefil, 0 to give up.
int FileError(const char* nomefil);
void MemError();
