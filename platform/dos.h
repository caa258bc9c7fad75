// The operating-system services the program calls, with DOS names and
// meanings (console, BIOS shift flags, mouse driver, files, search, date,
// clock, printer, critical errors, heap), provided on today's desktops.
//
// Invariants:
// - file names are relative to the working directory and case-insensitive:
//   opening, testing and searching find GEN2024.ORS for Gen2024.ORS, and
//   writing an existing file keeps the name it has on disk;
// - text mode ("rt", "wt") writes CR LF, reads CR LF or LF, and a Ctrl-Z
//   (0x1A) ends a text file; a text file written ends with one when its
//   bytes would otherwise read as UTF-8 (platform/cp437.h); "rb"/"wb" pass
//   bytes unchanged;
// - a file opened for writing is written to a temporary file in the same
//   folder and renamed over the old one only by a successful fclose: a
//   failure or crash mid-write leaves the previous file whole, and fclose
//   reports any failed write as EOF;
// - a save keeps the old file's mode, and its owner and group where the
//   process may set them; through a symbolic link it writes the file the
//   link ends at and leaves the link; a file with other hard links is
//   rewritten in place once the new contents are whole on disk (read back
//   before the temporary goes), so all its names keep them;
// - only normal files are opened: a folder, pipe, device or socket, or a
//   link to one, is neither read (a pipe would block) nor written;
// - "PRN" opened for writing collects the report and hands it to the system
//   spooler on fclose, which is stopped (a device error) when it has not
//   finished 20 s after the last byte it took;
// - a device-like failure (read-only, full disk, I/O error, no medium) calls
//   the critical-error handler; its retry retries, its cancel makes the call
//   fail and the program carries on.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace dos {

// ---- Console keyboard -------------------------------------------------------
// kbhit is where input advances: each call takes one input step (the pointer
// motion pending up to the next key, button or modifier event, then that
// event) and may wait briefly when nothing happens (see platform/input.h).
int kbhit();   // 1 when a key is waiting
// Shows what was drawn at once, taking no input: for a screen that must be
// seen before work that tests no key (the start-up's first screen).
void show_frame();
int getch();   // the waiting key's next byte; an extended key gives 0, then its scan code;
               // with no key waiting it polls (kbhit) until one comes
// 1 when the waiting key is a later letter of the spelling of one typed
// character that code page 437 lacks (the U and R of EUR for the euro
// sign): it belongs with the key read before it, it is no type-ahead.
int spelling_follows();
// BIOS keyboard service: cmd 2 gives the shift-flag byte, cmd 0x12 the
// extended shift word (low byte: the shift-flag byte).
int bioskey(int cmd);
// The extended shift word as it was when the key read last came: the
// modifiers of a chord, also once they have been let go.
int key_shift_word();

// ---- Mouse driver (interrupt 33h) -------------------------------------------
struct MouseRegs {
  uint16_t ax, bx, cx, dx, si, di, cflag, flags;
};
// Functions 0 reset, 1 show, 2 hide, 3 position and buttons, 4 set position,
// 7 and 8 horizontal and vertical range, 9 graphics cursor (masks: 16 screen
// words then 16 cursor words, given in es_dx), 10h conditional off.
// Hides nest; a show with no hide outstanding does nothing.
void int33(MouseRegs& regs, const uint16_t* es_dx = nullptr);

// ---- Files -------------------------------------------------------------------
std::FILE* fopen(const char* name, const char* mode);  // "rt" "wt" "rb" "wb" (and "r" "w" as text)
// The text of file name as "rt" reads it, up to limit bytes, and whether a
// Ctrl-Z ended it (platform/cp437.h reads the encoding from that). False,
// with errno, when it cannot be opened or a read fails.
bool read_text(const char* name, std::size_t limit, std::string* text, bool* ended_by_ctrl_z);
// Code page 437 text as "wt" writes it into a file: each line end CR LF,
// then the Ctrl-Z the text needs to read back as code page 437. For text
// files made in memory.
std::string text_file_bytes(const std::string& text);
int exists(const char* name);                          // 1 when a normal file of that name is in the working directory
int not_a_file(const char* name);                      // 1 when a folder, pipe, device or socket (or a link to one)
                                                       // has the name: fopen opens none of them
// What has the name, for telling why a file is not read: a normal file,
// nothing (also a symbolic link that leads nowhere: a save creates its end),
// or what stands in a file's place.
enum class Entry { none, file, folder, pipe, device, socket, link_loop, other };
Entry entry_kind(const char* name);
int remove(const char* name);                          // 0 on success
// The path the files find for name: name itself when something has it,
// else the entry of its folder that differs from it only in case, else name.
std::string name_on_disk(const char* name);
// 1 when file a was last written no earlier than file b; 0 when it was
// earlier or either is missing.
int not_older(const char* a, const char* b);
// 1 when name (a name in a folder, without the folder) is one the file
// services keep for themselves: the hidden temporary of a write, or the
// whole copy a save into a file with other hard links puts aside. Nothing
// else may be written under such a name.
int reserved_name(const char* name);
// Removes from folder dir (the working directory when empty) the
// temporaries of writes that never reached their close (the process died
// between write and rename): those made for a name `ours` accepts and
// unchanged for min_age_s seconds or more. Gives how many went.
int remove_stale_temporaries(bool (*ours)(const char* name), int min_age_s, const std::string& dir = "");
// Finishes in folder dir (the working directory when empty; the names given
// come with it) the saves into files with other hard links that were cut
// off (killed, or failed) while they copied the new contents into the old
// file: each such file, for a name `ours` accepts, takes the whole new
// contents the save kept aside, and so every one of its names. A hidden
// file under that name is used only when it is such a copy made for that
// very file (its device and inode) and whole (its length and checksum);
// anything else stays as it is. Gives the names finished. Only for a
// program alone in its folder: another one may be in the middle of such a
// save.
std::vector<std::string> finish_interrupted_saves(bool (*ours)(const char* name), const std::string& dir = "");

// Staged writes, for a command that must tell what it did before anything
// it wrote appears (and, its telling failing, write nothing): while a stage
// is open a file written through fopen is whole and on disk at its close,
// but takes its name only when the stage is committed; files closed in
// turn take their names in that turn. Dropping the stage removes them, and
// the old files stay. One stage at a time; without one a close publishes.
void stage_writes();
// Something a caller puts in place at the commit (a folder swapped in),
// and takes back at a drop; without a stage, commit runs at once.
void stage_action(const std::function<bool()>& commit, const std::function<void()>& drop);
// Publishes what the stage holds, in turn, and ends it. False, with errno
// and the file's name in failed (when given; empty for an action), at the
// first that fails: those before it are in place, those after are dropped.
bool commit_writes(std::string* failed = nullptr);
// Removes what the stage holds and ends it; gives how many there were.
int drop_writes();

struct ffblk {
  char ff_name[13];     // the name found, at most 12 characters
  long ff_fsize;
  // Search state, private to findfirst/findnext.
  void* ff_search;
};
// Normal files of the working directory that match pattern (? and *, case
// insensitive), names of at most 12 characters. 0 while a file matches.
// findnext after the last match frees the search; so does a new findfirst
// on the same block.
int findfirst(const char* pattern, ffblk* blk, int attrib);
int findnext(ffblk* blk);
// The path of file found in the working directory, then along PATH; null
// when none. The result lives until the next call.
const char* searchpath(const char* file);

// ---- Printer -------------------------------------------------------------------
// The title of the jobs handed to the spooler from now on (code page 437;
// empty: none), as "lp -t" gives it.
void printer_title(const char* title);

// ---- Critical errors -----------------------------------------------------------
// The handler gets the error code (0..20, CE_ below), ax (bit 15 set: a
// device such as the printer, else its low byte is the drive, 0 = A)
// and two values it does not read. It ends by calling hardresume or hardretn
// and then returning: hardresume(1) retries the failed operation;
// hardresume(2) and hardretn(n) make the call fail (the program goes on).
// ax is the 16-bit register sign-extended, so a device's ax is also < 0.
// EACCES on creating a file (a folder that takes none) counts as write
// protect; a printer whose spooler fails is general failure.
using harderr_handler = void (*)(int errval, int ax, int bp, int si);
void harderr(harderr_handler handler);  // null removes the handler
void hardresume(int axret);
void hardretn(int retn);

// While the handler answers a device error: why the device failed, as far
// as the system told (the printer's spooler), for the window to name.
// fault none otherwise.
enum class DeviceFault {
  none,
  spooler_missing,      // no lp on PATH
  spooler_not_started,  // lp found but it could not be started
  no_printer,           // lp: no default destination
  unknown_printer,      // lp: the destination does not exist
  no_service,           // lp: the print scheduler does not answer
  spooler_failed,       // lp ended with status (another reason)
  spooler_stopped,      // lp stopped taking the report
  spooler_hung,         // lp did not finish within the time limit
};
struct DeviceTrouble {
  DeviceFault fault = DeviceFault::none;
  int status = 0;  // spooler_failed: lp's exit status
};
DeviceTrouble device_trouble();

// Error codes the platform passes.
enum : int {
  CE_WRITE_PROTECT = 0,
  CE_DRIVE_NOT_READY = 2,
  CE_WRITE_FAULT = 10,
  CE_READ_FAULT = 11,
  CE_GENERAL_FAILURE = 12,
  CE_DISK_FULL = 20,
};

// ---- Date, clock, exit, heap --------------------------------------------------
struct dosdate {
  short da_year;
  unsigned char da_day;
  unsigned char da_mon;
};
void getdate(dosdate* d);
long clock();  // ticks of 1/18.2 s since start (virtual in the headless backend)
inline constexpr double CLK_TCK = 18.2;

// Ends the program with code. The headless backend unwinds to its runner
// instead (platform::ExitRequest), so a test can look at the state after it.
[[noreturn]] void exit(int code);

void* farmalloc(unsigned long nbytes);  // null when exhausted
void farfree(void* block);

}  // namespace dos
