// Benchmark-only: with ORSEL_BENCH_LOG naming a file at start-up, the window
// appends one line per key press it receives and per frame it shows, with
// the monotonic clock in microseconds, for bench/run:
//   key ARRIVED
//   blank ...                  the empty frame of opening the window, as:
//   frame START END CHANGED W H SENT
//     CHANGED 1 when the program drew since the last frame, W x H the
//     window, SENT the window pixels drawn and sent
// Without the variable nothing is written and each call is one test. Only a
// build made for the benchmark (ORSEL_BENCH) has the log: in any other the
// calls are empty and the variable means nothing.
#pragma once

#include <cstdint>

namespace platform::present::bench_log {

#ifdef ORSEL_BENCH_BUILD
bool on();
uint64_t now_us();
// age_ms: how long SDL held the event before we took it.
void key(uint64_t age_ms);
void frame(const char* what, uint64_t start_us, bool changed, int w, int h, long sent);
#else
inline bool on() { return false; }
inline uint64_t now_us() { return 0; }
inline void key(uint64_t) {}
inline void frame(const char*, uint64_t, bool, int, int, long) {}
#endif

}  // namespace platform::present::bench_log
