// What the fuzz targets share: a failed check, a working folder of their
// own, input for the polling loops, and the rota state as one value.
//
// The same target bodies run under libFuzzer (a failed check aborts, which
// the fuzzer reports as a crash) and in the regular suite, which replays the
// seed corpora and every crash ever found (a failed check there throws).
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/input.h"

namespace fuzz {

// ---- Checks -------------------------------------------------------------------
struct CheckFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Under the fuzzer: print and abort. With throwing on: throw CheckFailed.
[[noreturn]] void Fail(const char* file, int line, const char* what);
void ThrowOnFailure(bool on);

#define FUZZ_CHECK(c) ((c) ? (void)0 : ::fuzz::Fail(__FILE__, __LINE__, #c))

// ---- Files ----------------------------------------------------------------------
// The targets run in a scratch folder (tests/support/folder.h).
// Removes every file of the working directory.
void ClearFolder();
void WriteFile(const char* name, const uint8_t* data, std::size_t size);
void WriteFile(const char* name, const std::string& bytes);
std::string ReadFile(const char* name);
// Names in the working directory, dot names included, sorted.
std::vector<std::string> FolderNames();

// ---- Screen and input -------------------------------------------------------------
// A loop that polls beyond the posted input has lost its way out.
struct InputRanOut : std::runtime_error {
  InputRanOut() : std::runtime_error("a polling loop ran out of input") {}
};

// Fresh surface, input and heap, and a backend that throws InputRanOut when
// the program keeps polling with nothing left to read.
void StartScreen();
// Posts events to be taken one poll each (every one is followed by a change
// of nothing, since a key read drops the keys typed ahead of it).
void Post(const std::vector<platform::InputEvent>& events);
platform::InputEvent Key(int code);  // a character 1..255, or minus a scan code

// ---- Rota state -------------------------------------------------------------------
// Everything of the shared rota state a file reader may touch.
struct RotaState {
  std::string cells;  // L (names and day cells of all 100 records) and TT, as bytes
  std::vector<int> numbers;
  bool operator==(const RotaState&) const = default;
};
RotaState Snapshot();
// A state unlike any file's: 7 workers, odd names, figures, letters and a
// developed table, so a reader that changes anything shows it.
void SetKnownState();
// Every worker name and description ends inside its field, without trailing
// blanks for the names; figures and totals agree; the 100 records hold
// 31 day cells.
void CheckStateSound();
// After a development: every day cell of the NT workers is one of the five
// letters, a blank or the rest mark, and the table is developed.
void CheckDeveloped();

}  // namespace fuzz
