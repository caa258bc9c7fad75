// The names of the files this program writes in its folder, for the
// start-up that tidies after saves cut off.
#pragma once

// A name this program writes: Orsel.Cfg, Assenze.txt, or a month's three letters, its
// year and an extension (Dic2026.ORS, Dic2026.TXT, DIC2026.REC ...).
bool OwnFileName(const char* name);
