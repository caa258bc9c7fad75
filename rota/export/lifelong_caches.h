// fontconfig keeps what it parsed and what cairo's fonts looked up for the
// life of the process, out of the leak checker's sight. A program that
// makes charts says so to the leak checker of a sanitized build with
// ORSEL_LIFELONG_CACHES() in one of its files; the checker reads it from
// the program itself. Elsewhere it is nothing (gcc and clang say they check for leaks
// in their own ways).
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define ORSEL_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORSEL_LEAK_CHECKED 1
#endif
#endif

#ifdef ORSEL_LEAK_CHECKED
#define ORSEL_LIFELONG_CACHES() \
  extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#else
#define ORSEL_LIFELONG_CACHES()
#endif
