// The lock of a data folder, held while a program works there so that a
// second one started in the same folder can tell, say who is there, and ask
// first (the window) or wait a moment (the command line).
//
// Invariants:
// - it is a shared flock on the folder itself, taken without waiting; a
//   program that found no other holder had it exclusively first;
// - beside it each holder marks what it is with a read lock of its own
//   (an open-file-description lock on one byte of the folder: the window's
//   or the command line's), which others can see without taking it;
// - nothing is written into the folder, and the kernel lets go of the locks
//   when the process ends or dies, so no stale lock survives a crash.
#pragma once

#include <string>

namespace platform {

enum class FolderLock {
  alone,   // no other program held it
  shared,  // another program holds it too
  none,    // nothing to lock here (a file system without locks)
};

// What a holder of the lock is.
enum class LockRole {
  window,        // the program with its window, for as long as it runs
  command_line,  // orsel-cli, for one command
};

// Takes the lock of folder dir ("." for the working one) for role, beside
// any other folder's it holds; a folder already held is taken once. While
// only command lines hold it too, it waits up to wait_ms for them to end
// (their work takes far less).
FolderLock lock_folder(const std::string& dir = ".", LockRole role = LockRole::window, int wait_ms = 0);

// How long a program waits for a command line holding its folder.
inline constexpr int WAIT_FOR_COMMAND_MS = 3000;

// Who else holds the lock of folder dir, held by this process: the window
// when a window does, or when a holder does not say what it is.
LockRole other_holder(const std::string& dir = ".");

// Keeps every lock held by a program this process execs into, until that
// one ends.
void keep_folder_lock_across_exec();

// Lets go of the lock of dir, or of every folder held when dir is empty;
// for a runner that ends the program by unwinding.
void unlock_folder(const std::string& dir = "");

}  // namespace platform
