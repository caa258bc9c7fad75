// The month file: month and year, the worker count and the eight figures,
// then one line a worker in fixed columns ("%-16s %-31s": name, blank, the
// 31 day cells). Named from the month's first three letters and the year.
#pragma once

#include "rota/core/state.h"

// The years the program takes, wherever a year comes in (the date at
// start-up, a month step, a file read, the command line): four digits at
// most, so every name built from one (Dic9999.ORS, .REC, .BAK, .TXT,
// Dic9999-ICS) stays 8.3 and fits its 13-byte buffer.
inline constexpr int ANNO_MIN = 1, ANNO_MAX = 9999;

// The contents of a month file, read whole before anything takes them.
struct MeseDati {
  int mese = 0, anno = 0;
  int fig[9] = {};  // NT, NAL, NBL, NCL, NDL, NAS, NBS, NCS, NDS
  lav righe[MAXLAV];
};

// Why a month file was refused: the line where reading stopped (0 when the
// file could not be opened) and, in plain English, what was wrong there.
struct MeseGuasto {
  int riga = 0;
  const char* perche = "";
};

// Reads the month file fg into m. With intestazione, line 1 must hold a
// month 1..12 and a year ANNO_MIN..ANNO_MAX, and the figures must fit
// their 16-bit fields; without, line 1 is skipped. Figures are taken into 0..50, as the
// configuration's are. False when the file cannot be opened, a number is
// missing or is text, the worker count is outside 1..100, or the file holds
// fewer worker lines than it declares; then guasto, when given, says where
// and why.
bool LeggiMese(const char* fg, MeseDati& m, bool intestazione, MeseGuasto* guasto = nullptr);

char* MeseFile(char* s, unsigned char m, int a);  // s: 13 bytes; "Gen2024.ORS", "" outside the years taken
// 1 when the file was read into the state; 0 (nothing changed) when it could
// not be opened or breaks the layout's limits.
int LeggiFile(const char* fg);
// 1 when the state was written whole; 0 when the open, a write or the close
// failed (the old file then stays as it was), or when the year is one no
// month file holds (nothing is written: what is saved must load again).
int ScriviFile(const char* fg);
