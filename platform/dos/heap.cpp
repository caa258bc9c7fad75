// Far heap blocks are plain heap blocks; a test can make the heap run out.
#include <cstdlib>

#include "platform/dos.h"
#include "platform/dos/internal.h"

namespace dos {
namespace {

long allowed = -1;  // blocks still to give before the heap runs out; -1: no limit

}  // namespace

void* farmalloc(unsigned long nbytes) {
  if (allowed == 0) return nullptr;
  if (allowed > 0) --allowed;
  return std::malloc(nbytes);
}

void farfree(void* block) { std::free(block); }

void testing::fail_allocations_after(long successes) { allowed = successes; }

void detail::reset_allocations() { allowed = -1; }

}  // namespace dos
