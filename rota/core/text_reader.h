// Reading the program's text files the way its scanf and fgets reads did:
// numbers and characters after any white space, lines without their end.
// Nothing read ever goes past the field it is meant for.
#pragma once

#include <cstdio>
#include <string>

class TextReader {
 public:
  explicit TextReader(std::FILE* f) : f_(f) {}
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // An optionally signed decimal number after white space. False at the end
  // or on text, which stays unread; values beyond +-999999999999 saturate.
  bool Numero(long long& v);
  // One character after white space; false at the end.
  bool Carattere(unsigned char& c);
  // The rest of the current line, its end included.
  void SaltaRiga();
  // The next line without its end; false when the file has ended.
  bool Riga(std::string& s);

 private:
  std::FILE* f_;
  char* riga_ = nullptr;  // getline's buffer
  std::size_t spazio_ = 0;
};

// Copies up to max bytes of src from position from into dst and terminates
// it; senza_blanchi drops trailing blanks. A NUL byte would end the text
// early and shift the fixed columns on the next save, so it becomes a blank.
void Campo(char* dst, int max, const std::string& src, std::size_t from, bool senza_blanchi);
