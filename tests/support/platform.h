// The platform as a program finds it at start, for each test: the given
// backend in place (the headless one when none), no script and the clock at
// 0, no input, a black frame with nothing left to present, and no file or
// memory faults armed.
#pragma once

#include "platform/backend.h"

namespace support {

void ResetPlatform(platform::Backend* backend = nullptr);

}  // namespace support
