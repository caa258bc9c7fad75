// The spelling in code page 437 of what it has no byte for, and the text
// conversions that need it; the table is made at build time
// (platform/spelling_data.h).
#include <algorithm>

#include "platform/cp437.h"
#include "platform/spelling_data.h"

namespace platform {
namespace {

// The code point through the transliteration table; "?" without one.
std::string transliteration(uint32_t code_point) {
  using spelling_data::kSpellingCount;
  using spelling_data::kSpellings;
  const auto* end = kSpellings + kSpellingCount;
  // The search needs the table ascending. It stops at the first entry not below the code point,
  // which may be a higher one or the end, so both are checked next.
  const auto* at = std::lower_bound(kSpellings, end, code_point,
                                    [](const spelling_data::Spelling& s, uint32_t c) { return s.code_point < c; });
  return at != end && at->code_point == code_point ? at->bytes : "?";
}

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// Text shorter than three bytes, empty included, compares unequal.
bool starts_marked(const std::string& text) { return text.compare(0, 3, kByteOrderMark) == 0; }

}  // namespace

std::string cp437_spelling(uint32_t code_point) {
  const int b = unicode_to_cp437(code_point);
  if (b > 0) return std::string(1, static_cast<char>(b));
  return transliteration(code_point);
}

// With `one_each`, every pass of the loop adds one byte, the first of a longer spelling; without
// it the result may outgrow the reserve.
std::string utf8_text_to_cp437(const std::string& text, bool one_each) {
  std::string out;
  out.reserve(text.size());
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    const int32_t cp = next_utf8(p, end);
    // Malformed input becomes "?"; the loop ends only because next_utf8 moves `p` on here too.
    if (cp < 0) {
      out += '?';
      continue;
    }
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    const int b = unicode_to_cp437(static_cast<uint32_t>(cp));
    // A picture character can share its byte with a control: the note U+266A sits at 0x0D and
    // would read back as a line end, so the table spells it.
    const bool structure = b == '\n' || b == '\r' || b == 0x1A;
    const std::string s = b > 0 && !structure ? std::string(1, static_cast<char>(b))
                                              : transliteration(static_cast<uint32_t>(cp));
    if (one_each)
      out += s[0];
    else
      out += s;
  }
  return out;
}

std::string text_file_to_cp437(const std::string& bytes, bool ended_by_ctrl_z, bool one_each) {
  // Bytes that are not UTF-8 count as code page 437 already and return unchanged.
  if (!text_is_utf8(bytes, ended_by_ctrl_z)) return bytes;
  return utf8_text_to_cp437(bytes.substr(starts_marked(bytes) ? 3 : 0), one_each);
}

std::string text_file_to_utf8(const std::string& bytes, bool ended_by_ctrl_z) {
  if (!text_is_utf8(bytes, ended_by_ctrl_z)) return cp437_to_utf8(bytes);
  // UTF-8 stays as it is, less the three-byte mark.
  return bytes.substr(starts_marked(bytes) ? 3 : 0);
}

}  // namespace platform
