#include "rota/core/text_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

// One thread reads a file at a time, so the stream needs no lock per byte.
namespace {
int SaltaSpazi(std::FILE* f) {
  int c;
  do c = getc_unlocked(f);
  while (c != EOF && std::isspace(c));
  return c;
}
}  // namespace

bool TextReader::Numero(long long& v) {
  int c = SaltaSpazi(f_);
  bool meno = false;
  if (c == '-' || c == '+') {
    meno = c == '-';
    c = getc_unlocked(f_);
  }
  if (c == EOF || !std::isdigit(c)) {
    if (c != EOF) std::ungetc(c, f_);
    return false;
  }
  constexpr long long tetto = 999999999999LL;
  long long n = 0;
  for (; c != EOF && std::isdigit(c); c = getc_unlocked(f_)) n = std::min(tetto, n * 10 + (c - '0'));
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
  do c = getc_unlocked(f_);
  while (c != EOF && c != '\n');
}

TextReader::~TextReader() { std::free(riga_); }

bool TextReader::Riga(std::string& s) {
  ssize_t n = getline(&riga_, &spazio_, f_);
  if (n <= 0) return false;
  if (riga_[n - 1] == '\n') --n;
  s.assign(riga_, static_cast<std::size_t>(n));
  return true;
}

void Campo(char* dst, int max, const std::string& src, std::size_t from, bool senza_blanchi) {
  const std::size_t n = from < src.size() ? std::min<std::size_t>(max, src.size() - from) : 0;
  std::memcpy(dst, src.data() + from, n);
  std::replace(dst, dst + n, '\0', ' ');
  std::size_t fine = n;
  if (senza_blanchi)
    while (fine > 0 && dst[fine - 1] == ' ') --fine;
  dst[fine] = '\0';
}
