// Reading the program's text files the way its scanf and fgets reads did:
// numbers and characters after any white space, lines without their end.
// Nothing read ever goes past the field it is meant for.
#pragma once

#include <cstddef>
#include <string>

// The longest text file read; a longer one is read up to here.
inline constexpr std::size_t MAXTESTO = 1 << 20;

// Reads the text file fg (text mode: CR LF or LF, a Ctrl-Z ends it) into
// testo as code page 437. A file that a modern editor saved as UTF-8 comes
// as its characters' code page 437 spellings (platform/cp437.h has the
// rule); colonne keeps one byte a character, for files whose columns count
// characters. False when the file cannot be opened or read.
bool LeggiTesto(const char* fg, std::string& testo, bool colonne = false);

class TextReader {
 public:
  explicit TextReader(std::string testo) : t_(std::move(testo)) {}

  // An optionally signed decimal number after white space. False at the end
  // or on text, which stays unread; values beyond +-999999999999 saturate.
  bool Numero(long long& v);
  // One character after white space; false at the end.
  bool Carattere(unsigned char& c);
  // The rest of the current line, its end included.
  void SaltaRiga();
  // The next line without its end; false when the text has ended.
  bool Riga(std::string& s);

 private:
  int Leggi() { return at_ < t_.size() ? static_cast<unsigned char>(t_[at_++]) : -1; }
  int SaltaSpazi();

  std::string t_;
  std::size_t at_ = 0;
};

// Copies up to max bytes of src from position from into dst and terminates
// it; senza_blanchi drops trailing blanks. A NUL byte would end the text
// early and shift the fixed columns on the next save, so it becomes a blank.
void Campo(char* dst, int max, const std::string& src, std::size_t from, bool senza_blanchi);
