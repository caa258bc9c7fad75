#include "rota/core/config_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/dos.h"
#include "rota/core/state.h"
#include "rota/core/text_reader.h"

namespace {

int* const kNumeri[9] = {&NT, &NAL, &NBL, &NCL, &NDL, &NAS, &NBS, &NCS, &NDS};
unsigned char* const kLettere[5] = {&turA, &turB, &turC, &turD, &turL};

void Leggi(TextReader& in) {
  for (int i = 0; i < 9; ++i) {
    long long v;
    if (!in.Numero(v)) break;
    const long long lo = i == 0 ? 1 : 0;
    const long long hi = i == 0 ? MAXLAV : MAXFIG;
    *kNumeri[i] = static_cast<int>(std::clamp(v, lo, hi));
  }
  for (int i = 0; i < 5; ++i)
    if (!in.Carattere(*kLettere[i])) break;
  in.SaltaRiga();
  std::string riga;
  for (int i = 0; i < 5; ++i) {
    if (!in.Riga(riga)) return;
    Campo(DESC[i], MAXDESC, riga, 0, false);
  }
  for (int r = 0; r < NT; ++r) {
    if (!in.Riga(riga)) return;
    Campo(L[r].nom, MAXNOM, riga, 0, true);
  }
}

}  // namespace

void LoadOptions(const char* path) {
  std::string testo;
  const bool letto = LeggiTesto(path, testo);
  Predefiniti();
  DelTab();
  if (letto) {
    TextReader in(std::move(testo));
    Leggi(in);
  }
  SommaTotali();
}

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
