/*
 * Appends benchmark lines to a log that opens at the first call of on(), which key() and frame()
 * both ask before they print.
 */
#include "platform/present/bench_log.h"

#ifdef ORSEL_BENCH_BUILD

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace platform::present::bench_log {
namespace {

// The initializer runs once, so an unset name or a failed open leaves the log off for the whole
// run.
FILE* log_file() {
  static FILE* f = [] {
    const char* name = std::getenv("ORSEL_BENCH_LOG");
    FILE* out = name && *name ? std::fopen(name, "a") : nullptr;
    // Line buffered, so lines already finished survive an abrupt end.
    if (out) std::setvbuf(out, nullptr, _IOLBF, 0);
    return out;
  }();
  return f;
}

}  // namespace

bool on() { return log_file() != nullptr; }

uint64_t now_us() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<uint64_t>(t.tv_sec) * 1000000u + static_cast<uint64_t>(t.tv_nsec) / 1000u;
}

void key(uint64_t age_ms) {
  if (!on()) return;
  // At clock 5000000 an age of 3 ms logs 4997000, the arrival.
  std::fprintf(log_file(), "key %llu\n", static_cast<unsigned long long>(now_us() - age_ms * 1000u));
}

void frame(const char* what, uint64_t start_us, bool changed, int w, int h, long sent) {
  if (!on()) return;
  std::fprintf(log_file(), "%s %llu %llu %d %d %d %ld\n", what, static_cast<unsigned long long>(start_us),
               static_cast<unsigned long long>(now_us()), changed ? 1 : 0, w, h, sent);
}

}  // namespace platform::present::bench_log

#endif  // ORSEL_BENCH_BUILD
