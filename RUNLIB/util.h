// Comparisons for the dialogs and the sort of file names.
#pragma once

int max(int a, int b);
int min(int a, int b);

// qsort comparison of two terminated names: strcmp order, byte values, so
// capitals come before small letters.
int sortfun(const void* a, const void* b);
