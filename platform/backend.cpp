#include "platform/backend.h"

#include "platform/headless/headless.h"

namespace platform {
namespace {
Backend* current = nullptr;
}

void set_backend(Backend* b) { current = b; }

Backend& backend() { return current ? *current : headless::default_backend(); }

}  // namespace platform
