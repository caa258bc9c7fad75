#include "rota/core/config_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/dos.h"
#include "rota/core/state.h"
#include "rota/core/text_reader.h"

namespace {

int* const kNumeri[9] = {&NT, &NAL, &NBL, &NCL, &NDL, &NAS, &NBS, &NCS, &NDS};
unsigned char* const kLettere[5] = {&turA, &turB, &turC, &turD, &turL};

// False when the worker count and the eight figures are not all there.
bool Leggi(TextReader& in) {
  int figures = 0;
  for (long long v; figures < 9 && in.Numero(v); ++figures) {
    const long long lo = figures == 0 ? 1 : 0;
    const long long hi = figures == 0 ? MAXLAV : MAXFIG;
    *kNumeri[figures] = static_cast<int>(std::clamp(v, lo, hi));
  }
  for (int i = 0; i < 5; ++i)
    if (!in.Carattere(*kLettere[i])) break;
  in.SaltaRiga();
  std::string riga;
  for (int i = 0; i < 5; ++i) {
    if (!in.Riga(riga)) return figures == 9;
    Campo(DESC[i], MAXDESC, riga, 0, false);
  }
  for (int r = 0; r < NT; ++r) {
    if (!in.Riga(riga)) return figures == 9;
    Campo(L[r].nom, MAXNOM, riga, 0, true);
  }
  return figures == 9;
}

}  // namespace

Result<bool> LoadConfiguration(const char* path) {
  std::string testo;
  errno = 0;
  const bool letto = LeggiTesto(path, testo);
  const int err = errno;
  Predefiniti();
  DelTab();
  bool whole = true;
  if (letto) {
    TextReader in(std::move(testo));
    whole = Leggi(in);
  }
  SommaTotali();
  if (letto) {
    if (whole) return true;
    return Fail(std::string(path) + ": damaged: it does not begin with the worker count and the eight figures");
  }
  if (dos::not_a_file(path)) return Fail(std::string(path) + ": not a regular file");
  if (!dos::exists(path)) return false;
  return Fail(std::string(path) + ": cannot be read" + (err ? std::string(": ") + std::strerror(err) : ""));
}

void LoadOptions(const char* path) { (void)LoadConfiguration(path); }

int SaveOptions() {
  std::FILE* f = dos::fopen(CONFIG_FILE, "wt");
  if (!f) return 0;
  bool ok = std::fprintf(f, "%d %d %d %d %d %d %d %d %d\n", NT, NAL, NBL, NCL, NDL, NAS, NBS, NCS, NDS) >= 0 &&
            std::fprintf(f, "%c %c %c %c %c\n", turA, turB, turC, turD, turL) >= 0;
  for (int i = 0; ok && i < 5; ++i) ok = std::fprintf(f, "%.21s\n", DESC[i]) >= 0;
  for (int r = 0; ok && r < NT && r < MAXLAV; ++r) ok = std::fprintf(f, "%-16.16s\n", L[r].nom) >= 0;
  ok = std::fclose(f) == 0 && ok;
  return ok ? 1 : 0;
}
