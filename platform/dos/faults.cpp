// Failures injected by tests (platform/dos/testing.h).
#include <array>
#include <cerrno>

#include "platform/dos/internal.h"

namespace dos {
namespace {

struct Pending {
  int err = 0;
  long after = 0;
  int times = 0;
};

std::array<Pending, 6> pending;

}  // namespace

namespace testing {

void fail(Op op, int err, long after, int times) {
  pending[static_cast<int>(op)] = Pending{err, after, times};
}

void spooler_time_limit_ms(long ms) { detail::set_spooler_time_limit_ms(ms); }

void reset() {
  pending = {};
  detail::reset_allocations();
  detail::set_spooler_time_limit_ms(-1);
}

}  // namespace testing

namespace detail {

bool injected(testing::Op op, std::size_t* len) {
  Pending& p = pending[static_cast<int>(op)];
  if (p.times <= 0) return false;
  if (p.after > 0) {
    // Bytes for read and write, calls otherwise: the units that still pass.
    if (len == nullptr) {
      --p.after;
      return false;
    }
    if (*len > static_cast<std::size_t>(p.after)) *len = static_cast<std::size_t>(p.after);
    p.after -= static_cast<long>(*len);
    return false;
  }
  --p.times;
  errno = p.err;
  return true;
}

}  // namespace detail
}  // namespace dos
