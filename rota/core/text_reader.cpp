/*
 * Loads and writes whole text files, and walks a loaded text with one cursor. The TextReader
 * methods all move the same at_, so the order of calls matters: Number and Char leave the rest of
 * the line unread, its end included, and a Line call straight after them gives that rest, while
 * SkipLine goes on to the next line.
 */
#include "rota/core/text_reader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/cp437.h"
#include "platform/dos.h"

Result<std::string> ReadText(const char* fg, bool columns) {
  std::string read;
  bool ctrl_z = false;
  errno = 0;
  // One byte more than MAXTESTO is asked for, to tell a longer file from one of exactly that size.
  if (!dos::read_text(fg, MAXTESTO + 1, &read, &ctrl_z))
    return Fail(std::string("cannot be read: ") + std::strerror(errno ? errno : EIO));
  if (read.size() > MAXTESTO) {
    read.resize(MAXTESTO);  // cut: read byte for byte, as no longer whole
    ctrl_z = true;
  }
  return platform::text_file_to_cp437(read, ctrl_z, columns);
}

void AppendPrintf(std::string& out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  // The first pass only measures and uses up args, so the second needs its own copy. "%4d" with 7
  // measures 4: out grows by 5 to hold the closing NUL, then drops it. No value may point into
  // out, whose characters resize can move.
  va_copy(again, args);
  const int n = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (n > 0) {
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(n) + 1);
    std::vsnprintf(out.data() + at, static_cast<std::size_t>(n) + 1, format, again);
    out.resize(at + static_cast<std::size_t>(n));
  }
  va_end(again);
}

Status WriteText(const char* fg, const std::string& text) {
  auto failed = [](int err) { return Fail(std::string("cannot be written: ") + std::strerror(err ? err : EIO)); };
  errno = 0;
  std::FILE* f = dos::fopen(fg, "wt");
  if (!f) return failed(errno);
  const bool wrote = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0;
  // Kept before fclose, which may change errno.
  const int write_err = wrote ? 0 : errno;
  errno = 0;
  const bool closed = std::fclose(f) == 0;
  if (!wrote) return failed(write_err);
  if (!closed) return failed(errno);
  return {};
}

int TextReader::SkipSpace() {
  int c;
  do c = Next();
  while (c >= 0 && std::isspace(c));
  return c;
}

bool TextReader::Number(long long& v) {
  int c = SkipSpace();
  bool minus = false;
  if (c == '-' || c == '+') {
    minus = c == '-';
    c = Next();
  }
  if (c < 0 || !std::isdigit(c)) {
    // At the end of the text Next does not move at_, so only a character really read is put back.
    if (c >= 0) --at_;
    return false;
  }
  constexpr long long cap = 999999999999LL;
  long long n = 0;
  // n never passes cap, so n * 10 + 9 cannot overflow; 1234567890123 ends as 999999999999.
  for (; c >= 0 && std::isdigit(c); c = Next()) n = std::min(cap, n * 10 + (c - '0'));
  if (c >= 0) --at_;
  v = minus ? -n : n;
  return true;
}

bool TextReader::Char(unsigned char& ch) {
  int c = SkipSpace();
  if (c < 0) return false;
  ch = static_cast<unsigned char>(c);
  return true;
}

void TextReader::SkipLine() {
  int c;
  do c = Next();
  while (c >= 0 && c != '\n');
}

bool TextReader::Line(std::string& s) {
  if (at_ >= t_.size()) return false;
  std::size_t end = t_.find('\n', at_);
  if (end == std::string::npos) end = t_.size();
  s.assign(t_, at_, end - at_);
  at_ = std::min(end + 1, t_.size());
  return true;
}

void Field(char* dst, int max, const std::string& src, std::size_t from, bool trim) {
  // dst needs room for max + 1 bytes; a from past the end of src gives an empty field.
  const std::size_t n = from < src.size() ? std::min<std::size_t>(max, src.size() - from) : 0;
  std::memcpy(dst, src.data() + from, n);
  // Done before the trim, so that NULs at the end are dropped with the blanks.
  std::replace(dst, dst + n, '\0', ' ');
  std::size_t end = n;
  if (trim)
    while (end > 0 && dst[end - 1] == ' ') --end;
  dst[end] = '\0';
}
