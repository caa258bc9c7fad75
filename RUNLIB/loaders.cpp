/*
 * Opens a file, ends the program if the user gives up, else lets the object read it.
 */
#include "RUNLIB/loaders.h"

#include <cstdio>

#include "RUNLIB/files.h"
#include "RUNLIB/graph.h"

void LoadMenuFile(Menu& m, const char* name) {
  std::FILE* f = Fopen(name, "rt");
  if (!f) Exit();
  m.Leggi(f);
  std::fclose(f);
}

void LoadImageFile(Image& im, const char* fn) {
  std::FILE* f = Fopen(fn, "rb");
  if (!f) Exit();
  im.ReadBmp(f);
  std::fclose(f);
}
