#include "platform/cp437.h"

#include <iconv.h>
#include <locale.h>

#include <algorithm>
#include <array>

namespace platform {
namespace {

// Indexed by the byte. Entries 0x20 to 0x7E equal their index, which the shortcut in
// unicode_to_cp437 relies on, and none exceeds 0xFFFF, so three UTF-8 bytes are enough for each.
constexpr std::array<uint16_t, 256> kToUnicode = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

}  // namespace

uint32_t cp437_to_unicode(uint8_t byte) { return kToUnicode[byte]; }

int unicode_to_cp437(uint32_t code_point) {
  if (code_point < 0x20) return static_cast<int>(code_point);
  if (code_point < 0x7F) return static_cast<int>(code_point);
  // Byte 0x7F shows U+2302, so U+007F itself finds no match and gives -1. U+00E9 is found at 0x82.
  for (int b = 0x7F; b < 256; ++b)
    if (kToUnicode[b] == code_point) return b;
  // The graphic characters of the control range, for text typed as symbols.
  for (int b = 1; b < 0x20; ++b)
    if (kToUnicode[b] == code_point) return b;
  return -1;
}

namespace {

// One UTF-32 to code page 437 converter for the run, and the locale whose
// transliteration table it consults: glibc reads the table of the calling
// thread's locale, and the plain C locale has almost none.
struct Transliterator {
  iconv_t cd = iconv_open("CP437//TRANSLIT", "UTF-32LE");
  locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));

  std::string spell(uint32_t code_point) {
    if (cd == reinterpret_cast<iconv_t>(-1)) return {};
    // Laid out low byte first by hand, to match UTF-32LE whatever the host's byte order.
    const unsigned char in_bytes[4] = {static_cast<unsigned char>(code_point), static_cast<unsigned char>(code_point >> 8),
                                       static_cast<unsigned char>(code_point >> 16),
                                       static_cast<unsigned char>(code_point >> 24)};
    // A spelling longer than 16 bytes makes iconv fail, and the result is then an empty string.
    char out_bytes[16];
    char* in = const_cast<char*>(reinterpret_cast<const char*>(in_bytes));
    char* out = out_bytes;
    size_t in_left = sizeof in_bytes, out_left = sizeof out_bytes;
    // uselocale switches the calling thread only, and the old locale goes back right after the
    // conversion so that nothing else runs under C.UTF-8. If newlocale failed, the conversion uses
    // the locale already in force.
    const locale_t previous = utf8 ? uselocale(utf8) : static_cast<locale_t>(0);
    const size_t r = iconv(cd, &in, &in_left, &out, &out_left);
    if (previous) uselocale(previous);
    // Puts the converter back in its initial state, since later calls share it and a failed
    // conversion must not affect them.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (r == static_cast<size_t>(-1)) return {};
    return std::string(out_bytes, out);
  }
};

// The code point through the locale's transliteration; "?" without one.
std::string transliteration(uint32_t code_point) {
  static Transliterator t;
  std::string s = t.spell(code_point);
  for (char c : s)
    if (static_cast<unsigned char>(c) < 0x20) return "?";
  return s.empty() ? "?" : s;
}

}  // namespace

std::string cp437_spelling(uint32_t code_point) {
  const int b = unicode_to_cp437(code_point);
  if (b > 0) return std::string(1, static_cast<char>(b));
  return transliteration(code_point);
}

std::string cp437_to_utf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char b : bytes) {
    // These four keep their layout meaning; through the table a line feed, 0x0A, would turn into
    // the symbol U+25D9.
    uint32_t c = (b == '\n' || b == '\r' || b == '\t' || b == '\f') ? b : cp437_to_unicode(b);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      // Byte 0xB0, for example, is U+2591 and leaves here as E2 96 91.
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

int32_t next_utf8(const char*& p, const char* end) {
  const auto lead = static_cast<unsigned char>(*p++);
  if (lead < 0x80) return lead;
  int extra;
  // min is the smallest code point that needs the sequence's length, so overlong forms can be told
  // apart: C0 80 decodes to 0, below 0x80.
  uint32_t cp, min;
  if ((lead & 0xE0) == 0xC0) {
    cp = lead & 0x1F, extra = 1, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    cp = lead & 0x0F, extra = 2, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    cp = lead & 0x07, extra = 3, min = 0x10000;
  } else {
    return -1;  // a stray continuation or an invalid lead byte
  }
  for (int i = 0; i < extra; ++i, ++p) {
    if (p == end || (static_cast<unsigned char>(*p) & 0xC0) != 0x80) return -1;  // cut: resume at this byte
    cp = (cp << 6) | (static_cast<unsigned char>(*p) & 0x3F);
  }
  // The upper limit is needed because the 21 bits of a four-byte form reach 0x1FFFFF.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  return static_cast<int32_t>(cp);
}

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

bool starts_marked(const std::string& text) { return text.compare(0, 3, kByteOrderMark) == 0; }

}  // namespace

Utf8Kind utf8_kind(const std::string& bytes) {
  const char* p = bytes.data();
  const char* end = p + bytes.size();
  bool beyond = false;
  while (p < end) {
    if (static_cast<unsigned char>(*p) < 0x80) {
      ++p;
      continue;
    }
    if (next_utf8(p, end) < 0) return Utf8Kind::broken;
    beyond = true;
  }
  return beyond ? Utf8Kind::beyond_ascii : Utf8Kind::ascii;
}

bool text_is_utf8(const std::string& bytes, bool ended_by_ctrl_z) {
  // A byte order mark is a character beyond ASCII.
  return !ended_by_ctrl_z && utf8_kind(bytes) == Utf8Kind::beyond_ascii;
}

bool text_needs_ctrl_z(const std::string& cp437) { return text_is_utf8(cp437, false); }

std::string utf8_text_to_cp437(const std::string& text, bool one_each) {
  std::string out;
  out.reserve(text.size());
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    const int32_t cp = next_utf8(p, end);
    if (cp < 0) {
      out += '?';
      continue;
    }
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    const int b = unicode_to_cp437(static_cast<uint32_t>(cp));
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
  if (!text_is_utf8(bytes, ended_by_ctrl_z)) return bytes;
  return utf8_text_to_cp437(bytes.substr(starts_marked(bytes) ? 3 : 0), one_each);
}

std::string text_file_to_utf8(const std::string& bytes, bool ended_by_ctrl_z) {
  if (!text_is_utf8(bytes, ended_by_ctrl_z)) return cp437_to_utf8(bytes);
  return bytes.substr(starts_marked(bytes) ? 3 : 0);
}

}  // namespace platform
