// The libFuzzer entry of one target, named by FUZZ_TARGET at build time.
// Every input runs in the same temporary working folder, removed at exit.
#include <cstdio>
#include <cstdlib>

#include "platform/headless/headless.h"
#include "tests/fuzz/support.h"
#include "tests/support/folder.h"
#include "tests/fuzz/targets.h"

namespace {

const fuzz::Target* target = nullptr;
support::ScratchFolder* folder = nullptr;

void Leave() { delete folder; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::headless::install();
  target = fuzz::Find(FUZZ_TARGET);
  if (!target) {
    std::fprintf(stderr, "no fuzz target %s\n", FUZZ_TARGET);
    std::abort();
  }
  folder = new support::ScratchFolder;
  std::atexit(Leave);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  target->body(data, size);
  return 0;
}
