// Menu::Carica lives here, above the toolkit, because it opens through the
// retrying Fopen and ends the system through Exit.
#include <cstdio>

#include "GOBJ/Menu.h"
#include "RUNLIB/files.h"
#include "RUNLIB/graph.h"

void Menu::Carica(const char* name) {
  std::FILE* f = Fopen(name, "rt");
  if (!f) Exit();
  Leggi(f);
  std::fclose(f);
}
