// The spellings of the characters code page 437 has no byte for, a table
// generated at build time (tools/translit) from glibc's transliteration
// tables, so every program (the window, the statically linked orsel-cli,
// the export helper) spells them alike, whatever locales the machine has.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::spelling_data {

struct Spelling {
  uint32_t code_point;
  const char* bytes;  // code page 437, printable
};
// By code point, ascending.
extern const Spelling kSpellings[];
extern const std::size_t kSpellingCount;

}  // namespace platform::spelling_data
