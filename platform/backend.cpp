/*
 * Keeps two borrowed backend pointers: the one set for a while wins over the default, and with
 * neither set the process aborts.
 */
#include "platform/backend.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {
Backend* fallback = nullptr;
Backend* current = nullptr;
}  // namespace

void set_default_backend(Backend* b) { fallback = b; }

void set_backend(Backend* b) { current = b; }

Backend& backend() {
  if (current) return *current;
  if (fallback) return *fallback;
  std::fputs("platform: no backend installed\n", stderr);
  std::abort();
}

}  // namespace platform
