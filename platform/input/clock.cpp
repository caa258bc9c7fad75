#include <cstdlib>

#include "platform/backend.h"
#include "platform/dos.h"

namespace dos {

// 18.2 ticks per second is 91 per 5000 ms.
long clock() { return static_cast<long>(platform::backend().now_ms() * 91 / 5000); }

void exit(int code) {
  platform::backend().exit(code);
  std::abort();  // a backend's exit never returns
}

}  // namespace dos
