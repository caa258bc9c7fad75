// Small rules on file names and ASCII text that several layers share.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// A letter a-z in capitals; every other byte, code page 437 letters
// included, as it is (the file names and hot keys of the program).
constexpr char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr int ascii_upper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// The name before its first dot: "Dic2026" of "Dic2026.ORS".
inline std::string_view name_stem(std::string_view name) { return name.substr(0, name.find('.')); }

// The name with the extension ext in place of everything from its first
// dot ("Dic2026.ORS" with "BAK": "Dic2026.BAK"; a name without a dot gains
// one).
inline std::string with_extension(std::string_view name, std::string_view ext) {
  std::string out(name_stem(name));
  out += '.';
  out += ext;
  return out;
}

}  // namespace platform
