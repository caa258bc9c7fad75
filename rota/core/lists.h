// Small routines on an int array whose used length the caller keeps; the
// caller adds the result to its length. insvet and appvet need room for
// one element more than nel.
#pragma once

int cervet(int ch, const int* v, int nel);  // 1 when ch is among v[0..nel-1]
int insvet(int ch, int* v, int nel);        // puts ch in front unless present; 1 when inserted
int appvet(int ch, int* v, int nel);        // puts ch at v[nel] unless present; 1 when appended
int delvet(int ch, int* v, int nel);        // removes the first ch, v[nel-1] keeps its value; 1 when found
void rotvet(int* v, int nel);               // rotates left by one: v[0] goes to v[nel-1]
