// Seams for tests that need the system to fail on cue: disk and device
// errors in the file services, and an exhausted heap.
#pragma once

#include <string>

namespace dos::testing {

// The system calls behind the file streams that a test can make fail.
enum class Op {
  open,    // opening for reading, or creating the file a write goes to
  read,    // reading a file
  write,   // writing a file (the bytes as they go to disk, CR LF included)
  sync,    // the flush to disk before a written file takes its name
  rename,  // the rename that puts a written file in place of the old one
  in_place,  // the copy of a written file into an old one with other hard links (bytes)
};

// Makes op fail with errno err once `after` units have gone through (bytes
// for read and write, calls for the others), `times` times in a row; then it
// works again. One pending failure per op; a new call replaces it.
void fail(Op op, int err, long after = 0, int times = 1);

// The print spooler is stopped this long after the last byte it took, in
// place of 20 s; < 0 restores that.
void spooler_time_limit_ms(long ms);

// farmalloc gives `successes` more blocks, then null until reset; -1 lifts it.
void fail_allocations_after(long successes);

// The bytes a save into the hard-linked file target (which must exist)
// keeps aside while it copies contents into it, as a save cut off leaves
// them under ".NAME.whole".
std::string whole_copy_for(const char* target, const std::string& contents);

// Lifts every pending failure of this header.
void reset();

}  // namespace dos::testing
