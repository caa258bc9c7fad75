#include <cstdlib>

#include "platform/backend.h"
#include "platform/dos.h"
#include "platform/input/internal.h"

namespace platform::input::detail {
namespace {
bool clock_read = false;
}
void note_clock_read() { clock_read = true; }
bool take_clock_read() {
  bool was = clock_read;
  clock_read = false;
  return was;
}
}  // namespace platform::input::detail

namespace dos {

// 18.2 ticks per second is 91 per 5000 ms. A program that reads the clock
// is timing something, so the idle wait stays short (console.cpp).
long clock() {
  platform::input::detail::note_clock_read();
  return static_cast<long>(platform::backend().now_ms() * 91 / 5000);
}

void exit(int code) {
  platform::backend().exit(code);
  std::abort();  // a backend's exit never returns
}

}  // namespace dos
