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
// character): its byte where code page 437 has one, else the
// transliteration of glibc's C locale, compiled in ("\u0141" -> "L",
// "\u20AC" -> "EUR"), else "?", so a typed letter never vanishes without a
// trace; the same in every program, whatever locales the machine has.
std::string cp437_spelling(uint32_t code_point);
// A byte string as UTF-8, each byte through cp437_to_unicode; control bytes
// 0x0A, 0x0D, 0x09 and 0x0C stay as they are.
std::string cp437_to_utf8(const std::string& bytes);

// The code point of the UTF-8 character at p (before end), p moved past it;
// -1 for bytes that make no character: p moves past a stray or invalid
// byte, an overlong form or a surrogate, and stops where a sequence is cut.
int32_t next_utf8(const char*& p, const char* end);

// How bytes stand as UTF-8: ASCII only, valid UTF-8 holding a character
// beyond ASCII, or not UTF-8.
enum class Utf8Kind { ascii, beyond_ascii, broken };
Utf8Kind utf8_kind(const std::string& bytes);

// ---- Text files ----------------------------------------------------------
// One rule for every reader of the program's text files, over the bytes up
// to any Ctrl-Z: a file that a Ctrl-Z ended is code page 437 (files written
// by DOS tools may end so, and this program ends a text file so whenever its
// code page 437 bytes would also be valid UTF-8); else a file that is valid
// UTF-8 as a whole and holds a multi-byte character or starts with a byte
// order mark is UTF-8, as a modern editor saves it; else code page 437.
bool text_is_utf8(const std::string& bytes, bool ended_by_ctrl_z);
// True when code page 437 bytes written as a text file need the Ctrl-Z to
// read back as they are: the rule above would take them for UTF-8.
bool text_needs_ctrl_z(const std::string& cp437);
// UTF-8 text (without a leading byte order mark) as code page 437: each
// character its byte where code page 437 has one, else spelt as typed text
// is (cp437_spelling: "\u0141" -> "L"); an invalid byte gives "?". A symbol
// whose byte is a line end or Ctrl-Z (U+25D9, U+266A, U+2192) is spelt
// too, never given that byte. one_each: exactly one byte a character (the
// first of a longer spelling), for files whose columns count characters.
std::string utf8_text_to_cp437(const std::string& text, bool one_each);
// A text file's bytes as code page 437, by the rule above.
std::string text_file_to_cp437(const std::string& bytes, bool ended_by_ctrl_z, bool one_each);
// A text file's bytes as UTF-8, by the rule above.
std::string text_file_to_utf8(const std::string& bytes, bool ended_by_ctrl_z);

}  // namespace platform
