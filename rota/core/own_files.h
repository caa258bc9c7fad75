// The names of the files this program writes in its folder, for the
// start-up that tidies after saves cut off.
#pragma once

// A name this program writes: Orsel.Cfg, Assenze.txt, or a month's three letters, its
// year and an extension (Dic2026.ORS, Dic2026.TXT, DIC2026.REC ...).
bool OwnFileName(const char* name);

// How old the temporary of a write must be to be taken for one a killed
// program left: a save takes well under a second, so one this old has no
// writer, also not a program that takes no lock.
inline constexpr int STALE_TEMPORARY_SECONDS = 60;
