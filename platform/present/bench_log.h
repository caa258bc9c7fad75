// Benchmark-only: with ORSEL_BENCH_LOG naming a file at start-up, the window
// appends one line per key press it receives and per frame it shows, with
// the monotonic clock in microseconds, for bench/run:
//   key ARRIVED
//   blank ...                  the empty frame of opening the window, as:
//   frame START END CHANGED W H SENT
//     CHANGED 1 when the program drew since the last frame, W x H the
//     window, SENT the window pixels drawn and sent
// Without the variable nothing is written and each call is one test.
#pragma once

#include <cstdint>

namespace platform::present::bench_log {

bool on();
uint64_t now_us();
// age_ms: how long SDL held the event before we took it.
void key(uint64_t age_ms);
void frame(const char* what, uint64_t start_us, bool changed, int w, int h, long sent);

}  // namespace platform::present::bench_log
