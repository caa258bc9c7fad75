// Code page 437, the byte encoding of every text on screen and in files.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The Unicode code point shown for a byte; 0x01-0x1F and 0x7F are the
// graphic characters of the PC screen font (smileys, arrows, house).
uint32_t cp437_to_unicode(uint8_t byte);
// The byte for a code point, or -1 when code page 437 has none. Control
// characters below 0x20 map to themselves.
int unicode_to_cp437(uint32_t code_point);
// The nearest code page 437 spelling of a code point (not a control
// character): its byte where code page 437 has one, else the C.UTF-8
// locale's transliteration through iconv ("\u0141" -> "L", "\u20AC" -> "EUR"),
// else "?", so a typed letter never vanishes without a trace.
std::string cp437_spelling(uint32_t code_point);
// A byte string as UTF-8, each byte through cp437_to_unicode; control bytes
// 0x0A, 0x0D, 0x09 and 0x0C stay as they are.
std::string cp437_to_utf8(const std::string& bytes);

// The code point of the UTF-8 character at p (before end), p moved past it;
// -1 for bytes that make no character: p moves past a stray or invalid
// byte, an overlong form or a surrogate, and stops where a sequence is cut.
int32_t next_utf8(const char*& p, const char* end);

// Text that a modern editor saved as UTF-8, as its code page 437 bytes:
// true only when text is valid UTF-8 as a whole, holds at least one
// multi-byte character (a leading byte order mark counts, and is dropped)
// and every character has a byte of its own; else false and out unchanged.
bool utf8_to_cp437(const std::string& text, std::string* out);

}  // namespace platform
