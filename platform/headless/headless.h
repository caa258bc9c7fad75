// The headless backend: no window; input posted by tests or read from a
// script; a virtual clock that moves only while the program waits.
#pragma once

#include <cstdint>

#include "platform/backend.h"

namespace platform::headless {

Backend& default_backend();

// Moves the virtual clock on by ms, as if the program had waited.
void advance_ms(uint64_t ms);

}  // namespace platform::headless
