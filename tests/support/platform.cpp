/*
 * Puts the given backend in place, then resets each piece of global platform state, so tests
 * sharing a process start alike.
 */
#include "tests/support/platform.h"

#include "platform/dos/testing.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "platform/input.h"

namespace support {

void ResetPlatform(platform::Backend* backend) {
  platform::set_backend(backend);
  platform::headless::reset();
  platform::input::reset();
  platform::reset_surface();
  platform::clear_frame_dirty();
  dos::testing::reset();
}

}  // namespace support
