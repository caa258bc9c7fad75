#include "rota/core/text_reader.h"

#include <algorithm>
#include <cctype>

namespace {
int SaltaSpazi(std::FILE* f) {
  int c;
  do c = std::fgetc(f);
  while (c != EOF && std::isspace(c));
  return c;
}
}  // namespace

bool TextReader::Numero(long long& v) {
  int c = SaltaSpazi(f_);
  bool meno = false;
  if (c == '-' || c == '+') {
    meno = c == '-';
    c = std::fgetc(f_);
  }
  if (c == EOF || !std::isdigit(c)) {
    if (c != EOF) std::ungetc(c, f_);
    return false;
  }
  constexpr long long tetto = 999999999999LL;
  long long n = 0;
  for (; c != EOF && std::isdigit(c); c = std::fgetc(f_)) n = std::min(tetto, n * 10 + (c - '0'));
  if (c != EOF) std::ungetc(c, f_);
  v = meno ? -n : n;
  return true;
}

bool TextReader::Carattere(unsigned char& ch) {
  int c = SaltaSpazi(f_);
  if (c == EOF) return false;
  ch = static_cast<unsigned char>(c);
  return true;
}

void TextReader::SaltaRiga() {
  int c;
  do c = std::fgetc(f_);
  while (c != EOF && c != '\n');
}

bool TextReader::Riga(std::string& s) {
  s.clear();
  int c = std::fgetc(f_);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = std::fgetc(f_)) s.push_back(static_cast<char>(c));
  return true;
}

void Campo(char* dst, int max, const std::string& src, std::size_t from, bool senza_blanchi) {
  int n = 0;
  for (std::size_t i = from; i < src.size() && n < max; ++i, ++n) dst[n] = src[i] == '\0' ? ' ' : src[i];
  if (senza_blanchi)
    while (n > 0 && dst[n - 1] == ' ') --n;
  dst[n] = '\0';
}
