// Reading the program's text files field by field: numbers and characters
// after any white space, lines without their end. Nothing read ever goes
// past the field it is meant for.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "platform/result.h"

// The longest text file read; a longer one is read up to here.
inline constexpr std::size_t MAXTESTO = 1 << 20;

// The text of file fg (text mode: CR LF or LF, a Ctrl-Z ends it) as code
// page 437. A file that a modern editor saved as UTF-8 comes as its
// characters' code page 437 spellings (platform/cp437.h has the rule);
// columns keeps one byte a character, for files whose columns count
// characters. Fails with "cannot be read: <the system's reason>" when the
// file cannot be opened or read.
Result<std::string> ReadText(const char* fg, bool columns = false);

// printf's format and values appended to out, a text being made.
[[gnu::format(printf, 2, 3)]] void AppendPrintf(std::string& out, const char* format, ...);

// Writes text (lines each ended by "\n") as the file fg in text mode.
// Fails with "cannot be written: <the system's reason>" when the open, the
// write or the close failed.
Status WriteText(const char* fg, const std::string& text);

class TextReader {
 public:
  explicit TextReader(std::string text) : t_(std::move(text)) {}

  // An optionally signed decimal number after white space. False at the end
  // or on text, which stays unread; values beyond +-999999999999 saturate.
  bool Number(long long& v);
  // One character after white space; false at the end.
  bool Char(unsigned char& c);
  // The rest of the current line, its end included.
  void SkipLine();
  // The next line without its end; false when the text has ended.
  bool Line(std::string& s);

 private:
  int Next() { return at_ < t_.size() ? static_cast<unsigned char>(t_[at_++]) : -1; }
  int SkipSpace();

  std::string t_;
  std::size_t at_ = 0;
};

// Copies up to max bytes of src from position from into dst and terminates
// it; trim drops trailing blanks. A NUL byte would end the text early and
// shift the fixed columns on the next save, so it becomes a blank.
void Field(char* dst, int max, const std::string& src, std::size_t from, bool trim);
