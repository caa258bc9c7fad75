/*
 * Makes file names and event identities from a worker's stored name. SafeName reduces the bytes to
 * plain letters, digits and '_', so two different names may come out alike; EventUid hashes the
 * untouched bytes instead and does not depend on that reduction.
 */
#include "rota/export/names.h"

#include <cstdint>
#include <cstdio>

namespace rota_export {
namespace {

// The plain letter of code page 437 bytes 0x80-0xA5 (C-cedilla to N-tilde);
// '_' for the currency signs among them.
constexpr char PLAIN[] = "CueaaaaceeeiiiAAEaAooouuyOU_____aiounN";
static_assert(sizeof PLAIN - 1 == 0xA6 - 0x80);

char Plain(unsigned char c) {
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return static_cast<char>(c);
  if (c >= 0x80 && c <= 0xA5) return PLAIN[c - 0x80];
  if (c == 0xE1) return 's';  // sharp s
  return '_';
}

}  // namespace

std::string SafeName(const std::string& cp437_name) {
  std::string out;
  for (unsigned char c : cp437_name) {
    const char p = Plain(c);
    // A '_' is dropped at the start or after another: "D'Angelo  M." gives "D_Angelo_M_" here, and
    // the loop below takes the last '_'.
    if (p == '_' && (out.empty() || out.back() == '_')) continue;
    out += p;
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out.empty() ? "lavoratore" : out;
}

std::string EventUid(const std::string& cp437_name, int same_name_before, int year, int month, int day) {
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : cp437_name) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char s[64];
  std::snprintf(s, sizeof s, "%04d%02d%02d-%016llx", year, month, day, static_cast<unsigned long long>(h));
  std::string uid = s;
  if (same_name_before > 0) uid += "-" + std::to_string(same_name_before + 1);
  return uid + "@orsel";
}

}  // namespace rota_export
