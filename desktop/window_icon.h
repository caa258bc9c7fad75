// The picture the window sets on itself (drawn at build time by
// tools/icongen, as the installed icons are): kWindowIconSize squared ARGB
// words, row by row, transparent where the alpha byte is 0.
#pragma once

#include <cstdint>

extern const int kWindowIconSize;
extern const uint32_t kWindowIcon[];
