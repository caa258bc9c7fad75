/*
 * Finds a target by scanning the table for an exact, case-sensitive name.
 */
#include "tests/fuzz/targets.h"

#include <cstring>

namespace fuzz {

const Target* Find(const char* name) {
  for (const Target& t : kTargets)
    if (std::strcmp(t.name, name) == 0) return &t;
  return nullptr;
}

}  // namespace fuzz
