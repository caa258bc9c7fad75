#include "rota/core/text_reader.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/cp437.h"
#include "platform/dos.h"

bool LeggiTesto(const char* fg, std::string& testo, bool colonne) {
  std::string letto;
  bool ctrl_z = false;
  if (!dos::read_text(fg, MAXTESTO + 1, &letto, &ctrl_z)) return false;
  if (letto.size() > MAXTESTO) {
    letto.resize(MAXTESTO);  // cut: read byte for byte, as no longer whole
    ctrl_z = true;
  }
  testo = platform::text_file_to_cp437(letto, ctrl_z, colonne);
  return true;
}

int TextReader::SaltaSpazi() {
  int c;
  do c = Leggi();
  while (c >= 0 && std::isspace(c));
  return c;
}

bool TextReader::Numero(long long& v) {
  int c = SaltaSpazi();
  bool meno = false;
  if (c == '-' || c == '+') {
    meno = c == '-';
    c = Leggi();
  }
  if (c < 0 || !std::isdigit(c)) {
    if (c >= 0) --at_;
    return false;
  }
  constexpr long long tetto = 999999999999LL;
  long long n = 0;
  for (; c >= 0 && std::isdigit(c); c = Leggi()) n = std::min(tetto, n * 10 + (c - '0'));
  if (c >= 0) --at_;
  v = meno ? -n : n;
  return true;
}

bool TextReader::Carattere(unsigned char& ch) {
  int c = SaltaSpazi();
  if (c < 0) return false;
  ch = static_cast<unsigned char>(c);
  return true;
}

void TextReader::SaltaRiga() {
  int c;
  do c = Leggi();
  while (c >= 0 && c != '\n');
}

bool TextReader::Riga(std::string& s) {
  if (at_ >= t_.size()) return false;
  std::size_t fine = t_.find('\n', at_);
  if (fine == std::string::npos) fine = t_.size();
  s.assign(t_, at_, fine - at_);
  at_ = std::min(fine + 1, t_.size());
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
