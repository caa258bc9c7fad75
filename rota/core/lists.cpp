/*
 * Treats int arrays as ordered lists without duplicates, using linear search and shifting in
 * place.
 */
#include "rota/core/lists.h"

int cervet(int ch, const int* v, int nel) {
  for (int i = 0; i < nel; ++i)
    if (v[i] == ch) return 1;
  return 0;
}

int insvet(int ch, int* v, int nel) {
  if (cervet(ch, v, nel)) return 0;
  // Shifts from the far end down, so each element is copied on before its slot is overwritten.
  for (int i = nel; i > 0; --i) v[i] = v[i - 1];
  v[0] = ch;
  return 1;
}

int appvet(int ch, int* v, int nel) {
  if (cervet(ch, v, nel)) return 0;
  v[nel] = ch;
  return 1;
}

int delvet(int ch, int* v, int nel) {
  for (int i = 0; i < nel; ++i) {
    if (v[i] != ch) continue;
    for (int k = i; k + 1 < nel; ++k) v[k] = v[k + 1];
    return 1;
  }
  return 0;
}

void rotvet(int* v, int nel) {
  if (nel <= 0) return;
  int first = v[0];
  for (int i = 0; i + 1 < nel; ++i) v[i] = v[i + 1];
  v[nel - 1] = first;
}
