// The lock of the working folder, held while the program runs so that a
// second program started in the same folder can tell and ask first.
//
// Invariants:
// - it is a shared flock on the folder itself, taken without waiting; a
//   program that found no other holder had it exclusively first;
// - nothing is written into the folder, and the kernel lets go of the lock
//   when the process ends or dies, so no stale lock survives a crash.
#pragma once

namespace platform {

enum class FolderLock {
  alone,   // no other program held it
  shared,  // another program holds it too
  none,    // nothing to lock here (a file system without locks)
};

// Takes the lock on the working directory; one lock at a time.
FolderLock lock_folder();

// Keeps the lock held by a program this process execs into, until that
// one ends.
void keep_folder_lock_across_exec();

// Lets go of it; for a runner that ends the program by unwinding.
void unlock_folder();

}  // namespace platform
