#include "rota/core/month_file.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/dos.h"
#include "rota/core/text_reader.h"

namespace {
bool In16(long long v) { return v >= -32768 && v <= 32767; }
bool Anno(long long v) { return v >= ANNO_MIN && v <= ANNO_MAX; }

bool Leggi(TextReader& in, MeseDati& m, bool intestazione, MeseGuasto& g) {
  auto guasto = [&g](int riga, const char* perche) {
    g = {riga, perche};
    return false;
  };
  long long v[11];
  int primo = 0;
  if (intestazione) {
    if (!in.Numero(v[0]) || !in.Numero(v[1])) return guasto(1, "the month and year are missing or not numbers");
    if (v[0] < 1 || v[0] > 12) return guasto(1, "the month is not 1 to 12");
    if (!Anno(v[1])) return guasto(1, "the year is not 1 to 9999");
    primo = 2;
  } else {
    in.SaltaRiga();
  }
  for (int i = primo; i < primo + 9; ++i) {
    if (!in.Numero(v[i])) return guasto(2, "the worker count and eight figures are missing or not numbers");
    if (intestazione && !In16(v[i])) return guasto(2, "a figure is out of range");
  }
  in.SaltaRiga();
  const long long nt = v[primo];
  if (nt < 1 || nt > MAXLAV) return guasto(2, "the worker count is not 1 to 100");

  if (intestazione) {
    m.mese = static_cast<int>(v[0]);
    m.anno = static_cast<int>(v[1]);
  }
  m.fig[0] = static_cast<int>(nt);
  for (int i = 1; i < 9; ++i) m.fig[i] = static_cast<int>(std::clamp<long long>(v[primo + i], 0, MAXFIG));
  std::string riga;
  for (int r = 0; r < nt; ++r) {
    if (!in.Riga(riga)) return guasto(3 + r, "the file ends before the last worker line");
    lav& w = m.righe[r];
    Campo(w.nom, MAXNOM, riga, 0, true);
    Campo(w.tur, MAXGIO, riga, MAXNOM + 1, false);
    for (std::size_t n = std::strlen(w.tur); n < MAXGIO; ++n) w.tur[n] = VUOTO;
    w.tur[MAXGIO] = '\0';
  }
  return true;
}
}  // namespace

bool LeggiMese(const char* fg, MeseDati& m, bool intestazione, MeseGuasto* guasto) {
  MeseGuasto g;
  std::string testo;
  if (!LeggiTesto(fg, testo, true)) {
    if (guasto) *guasto = {0, "cannot be opened"};
    return false;
  }
  TextReader in(std::move(testo));
  return Leggi(in, m, intestazione, guasto ? *guasto : g);
}

char* MeseFile(char* s, unsigned char m, int a) {
  if (m < 1 || m > 12 || !Anno(a)) {
    s[0] = '\0';
    return s;
  }
  std::snprintf(s, 13, "%.3s%d.ORS", stm[m - 1], a);
  return s;
}

int LeggiFile(const char* fg) {
  MeseDati m;
  if (!LeggiMese(fg, m, true)) return 0;

  MesCor = static_cast<unsigned char>(m.mese);
  AnnCor = m.anno;
  int* const fig[9] = {&NT, &NAL, &NBL, &NCL, &NDL, &NAS, &NBS, &NCS, &NDS};
  for (int i = 0; i < 9; ++i) *fig[i] = m.fig[i];
  for (int r = 0; r < NT; ++r) L[r] = m.righe[r];
  SommaTotali();
  return 1;
}

int ScriviFile(const char* fg) {
  if (!Anno(AnnCor)) return 0;
  std::FILE* f = dos::fopen(fg, "wt");
  if (!f) return 0;
  bool ok = std::fprintf(f, "%d %d\n", MesCor, AnnCor) >= 0 &&
            std::fprintf(f, "%d %d %d %d %d %d %d %d %d\n", NT, NAL, NBL, NCL, NDL, NAS, NBS, NCS, NDS) >= 0;
  for (int r = 0; ok && r < NT && r < MAXLAV; ++r)
    ok = std::fprintf(f, "%-16.16s %-31.31s\n", L[r].nom, L[r].tur) >= 0;
  ok = std::fclose(f) == 0 && ok;
  return ok ? 1 : 0;
}
