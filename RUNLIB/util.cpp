/*
 * Gives integer maximum and minimum, and the name order for qsort.
 */
#include "RUNLIB/util.h"

#include <cstring>

int max(int a, int b) { return a > b ? a : b; }
int min(int a, int b) { return a < b ? a : b; }

int sortfun(const void* a, const void* b) {
  return std::strcmp(static_cast<const char*>(a), static_cast<const char*>(b));
}
