// The small pieces of text the rules and the check's pages are written
// with.
#pragma once

#include <string>

// printf into a string of at most 159 characters.
std::string Formatted(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Hours as the Italian lines write them: "7,5", "48,0" (the JSON and the
// CSV keep the dot); from minutes.
std::string HoursText(int minutes);

// A cell's byte as a character the viewer shows: '?' for a control code.
inline char ShownLetter(unsigned char c) { return c < 32 || c == 127 ? '?' : static_cast<char>(c); }
