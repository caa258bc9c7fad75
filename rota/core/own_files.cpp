/*
 * Recognises by name alone, ignoring case, the files the program writes: two fixed names, or a
 * month's three letters, an optional dash, digits, a dot and an extension of one to four letters
 * or digits.
 */
#include "rota/core/own_files.h"

#include <strings.h>

#include <cctype>
#include <cstring>

#include "rota/core/absences.h"
#include "rota/core/config_file.h"
#include "rota/core/state.h"

namespace {

bool Alnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

bool OwnFileName(const char* name) {
  if (strcasecmp(name, CONFIG_FILE) == 0 || strcasecmp(name, ABSENCE_FILE) == 0) return true;
  bool month = false;
  for (const char* m : stm) month = month || strncasecmp(name, m, 3) == 0;
  if (!month) return false;
  // The matched prefix proves that three characters are there, so this stays inside the string.
  const char* p = name + 3;
  if (*p == '-') ++p;
  const char* digits = p;
  while (*p >= '0' && *p <= '9') ++p;
  if (p == digits || *p++ != '.') return false;
  const std::size_t ext = std::strlen(p);
  if (ext < 1 || ext > 4) return false;
  for (; *p; ++p)
    if (!Alnum(*p)) return false;
  return true;
}
