// The language of the run-time support's own texts: non-zero Italian, 0
// English. It starts as Italian and nothing changes it while running.
#pragma once

extern unsigned char LAN;

// The text for the current language.
inline const char* Lang(const char* ita, const char* eng) { return LAN ? ita : eng; }
