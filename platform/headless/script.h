// The headless script, parsed (the language is described in headless.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/result.h"

namespace platform::headless {

struct ScriptItem {
  enum class Kind { Events, Text, Wait, Snap };
  Kind kind = Kind::Events;
  std::vector<InputEvent> events;  // Events: delivered together
  std::string arg;                 // Text: the code page 437 bytes typed; Snap: the file
  uint64_t ms = 0;                 // Wait
};

// The longest wait a script may ask for: a day.
inline constexpr uint64_t MAX_WAIT_MS = 24ull * 60 * 60 * 1000;

// The items of a script, or why it cannot be read ("line 3: ...").
Result<std::vector<ScriptItem>> parse_script(const std::string& text);

}  // namespace platform::headless
