#include "platform/headless/headless.h"

namespace platform::headless {
namespace {

uint64_t virtual_ms = 0;

class HeadlessBackend final : public Backend {
 public:
  bool open(const char**) override { return true; }
  void close() override {}
  void pump() override {}
  void present() override {}
  void wait_event(int ms) override { virtual_ms += static_cast<uint64_t>(ms); }
  uint64_t now_ms() override { return virtual_ms; }
  [[noreturn]] void exit(int code) override { throw ExitRequest{code}; }
};

}  // namespace

Backend& default_backend() {
  static HeadlessBackend b;
  return b;
}

void advance_ms(uint64_t ms) { virtual_ms += ms; }

}  // namespace platform::headless
