/*
 * Splits a text file's bytes into lines and joins them again so that an untouched line goes back
 * byte for byte. FromBytes, which Read calls once it has the bytes, works in a fixed order: it
 * takes off the marks and the closing Ctrl-Z, cuts the lines, and only then chooses the encoding,
 * since that can rest on all of them. Replace and Insert leave a line flagged as changed, and
 * Bytes goes by that flag to pick the raw bytes or newly encoded text. Write refuses while
 * ctrl_z_line_ is set.
 */
#include "rota/core/text_lines.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/cp437.h"
#include "platform/dos.h"
#include "rota/core/file_kind.h"

namespace {

constexpr char kCtrlZ = '\x1A';
constexpr char kMark[] = "\xEF\xBB\xBF";
constexpr std::size_t kMarkSize = sizeof kMark - 1;
// A file of lines a person keeps is far smaller; a larger one is not read
// rather than read in part and written back cut.
constexpr std::size_t kMaxBytes = 16u << 20;

constexpr char kCtrlZInside[] =
    "a Ctrl-Z (an end-of-file mark) inside the file: none of its lines is applied, and it is not rewritten, until "
    "it is mended";
constexpr char kCtrlZDentro[] =
    "un Ctrl-Z (fine del file) dentro il file: nessuna riga \x8a applicata e il file non \x8a riscritto finch\x82 "
    "non \x8a corretto";

// Line ends, Ctrl-Z and NUL would change the file's lines when written.
std::string Flat(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r' || c == kCtrlZ || c == '\0') c = '?';
  return text;
}

}  // namespace

TextLines TextLines::FromBytes(const std::string& bytes) {
  TextLines t;
  t.exists_ = true;
  // compare matches only when all three bytes are there, so begin never passes the end; an empty
  // file gives no marks and no lines.
  std::size_t begin = 0;
  while (bytes.compare(begin, kMarkSize, kMark) == 0) begin += kMarkSize;
  t.marks_ = bytes.substr(0, begin);
  std::size_t stop = bytes.size();
  while (stop > begin && bytes[stop - 1] == kCtrlZ) --stop;
  t.tail_ = bytes.substr(stop);
  bool ended = false;
  // Text after the last line end is a line with an empty end, but a line end that closes the file
  // starts no further line: "A\r\nB" gives A with CR LF and B with none, "A\n" gives A alone.
  for (std::size_t at = begin; at < stop;) {
    std::size_t nl = bytes.find('\n', at);
    if (nl == std::string::npos || nl >= stop) nl = stop;
    Line l;
    l.raw = bytes.substr(at, nl - at);
    if (nl < stop) {
      l.end = "\n";
      if (!l.raw.empty() && l.raw.back() == '\r') {
        l.raw.pop_back();
        l.end = "\r\n";
      }
    }
    l.changed = false;
    if (!ended && !l.end.empty()) t.eol_ = l.end;
    ended = ended || !l.end.empty();
    t.lines_.push_back(std::move(l));
    at = nl + 1;
  }
  int letters = 0, broken = 0;
  std::vector<platform::Utf8Kind> kinds;
  for (const Line& l : t.lines_) {
    kinds.push_back(platform::utf8_kind(l.raw));
    letters += kinds.back() == platform::Utf8Kind::beyond_ascii;
    broken += kinds.back() == platform::Utf8Kind::broken;
  }
  // A mark decides before a closing Ctrl-Z does, and that before the count. Pure ASCII lines count
  // for neither side, so 0 against 0 is UTF-8, while 1 line with letters against 2 broken ones is
  // code page 437.
  t.utf8_ = !t.marks_.empty() || (t.tail_.empty() && letters >= broken);
  for (std::size_t i = 0; i < t.lines_.size(); ++i) {
    Line& l = t.lines_[i];
    const bool broken_line = kinds[i] == platform::Utf8Kind::broken;
    l.text = !t.utf8_ || broken_line ? platform::cp437_to_utf8(l.raw) : l.raw;
    l.read_as_cp437 = t.utf8_ && broken_line;
    l.holds_ctrl_z = l.raw.find(kCtrlZ) != std::string::npos;
    if (l.holds_ctrl_z && t.ctrl_z_line_ == 0) t.ctrl_z_line_ = static_cast<int>(i) + 1;
  }
  return t;
}

Result<TextLines> TextLines::Read(const char* path) {
  if (!dos::exists(path)) {
    const std::string what = NotAFile(path);
    if (!what.empty()) return Fail(std::string(path) + ": " + what);
    return TextLines();
  }
  auto unreadable = [path](int err) {
    return Fail(std::string(path) + ": cannot be read: " + std::strerror(err ? err : EIO));
  };
  errno = 0;
  std::FILE* f = dos::fopen(path, "rb");
  if (f == nullptr) return unreadable(errno);
  std::string bytes;
  char buf[16384];
  // Reading stops after the first buffer that passes kMaxBytes, so a huge file is never held whole
  // in memory.
  std::size_t n;
  while (bytes.size() <= kMaxBytes && (n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  const bool failed = std::ferror(f) != 0;
  // Kept here because fclose may change errno.
  const int err = errno;
  std::fclose(f);
  if (failed) return unreadable(err);
  if (bytes.size() > kMaxBytes)
    return Fail(std::string(path) + ": is larger than " + std::to_string(kMaxBytes >> 20) + " MB: not read");
  return FromBytes(bytes);
}

std::vector<LineNotice> TextLines::notices() const {
  std::vector<LineNotice> out;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    if (lines_[i].holds_ctrl_z) out.push_back({line, kCtrlZInside, kCtrlZDentro, true});
    if (lines_[i].read_as_cp437)
      out.push_back({line, "not UTF-8: read as code page 437", "non \x8a UTF-8: letta come codice 437", false});
  }
  return out;
}

void TextLines::Replace(std::size_t i, std::string text) {
  exists_ = true;
  Line& l = lines_[i];
  l.text = Flat(std::move(text));
  // From here on Bytes ignores raw and end: a replaced last line that had no end is written with
  // eol_.
  l.changed = true;
  l.read_as_cp437 = l.holds_ctrl_z = false;
}

void TextLines::Insert(std::size_t i, std::string text) {
  exists_ = true;
  Line l;
  l.text = Flat(std::move(text));
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(i), std::move(l));
}

void TextLines::Erase(std::size_t i) { lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i)); }

std::string TextLines::Bytes() const {
  std::string lines;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& l = lines_[i];
    if (l.changed) {
      lines += (utf8_ ? l.text : platform::utf8_text_to_cp437(l.text, false)) + eol_;
    } else {
      lines += l.raw;
      // With C appended to "A\nB", B must gain an end or it would run together with C; a B that
      // stays last keeps none.
      if (!l.end.empty() || i + 1 == lines_.size()) {
        lines += l.end;
      } else {
        // A last line that now gets an end: a CR it ends in must stay its
        // own, so an LF alone would make the two a CR LF.
        lines += !l.raw.empty() && l.raw.back() == '\r' ? "\r\n" : eol_;
      }
    }
  }
  // Take a UTF-8 file with one line of letters and one broken line: erasing the first leaves 0
  // against 1, which FromBytes would read as code page 437, so a mark goes in front.
  std::string out = marks_ + lines + tail_;
  // What is written must read back in the encoding it was read in, where
  // the two readings differ (letters beyond ASCII, control bytes).
  if (platform::cp437_to_utf8(lines) != lines && FromBytes(out).utf8_ != utf8_) out = utf8_ ? kMark + out : out + kCtrlZ;
  return out;
}

Status TextLines::Write(const char* path) const {
  if (ctrl_z_line_ > 0) return Fail(std::string(path) + ": line " + std::to_string(ctrl_z_line_) + ": " + kCtrlZInside);
  const std::string bytes = Bytes();
  auto failed = [path] { return Fail(std::string(path) + ": cannot be written: " + std::strerror(errno ? errno : EIO)); };
  errno = 0;
  std::FILE* f = dos::fopen(path, "wb");
  if (f == nullptr) return failed();
  const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose stands first in the test so that the file is closed even when the write came up short.
  if (std::fclose(f) != 0 || !wrote) return failed();
  return {};
}
