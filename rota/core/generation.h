// Development of the current month (MesCor, AnnCor) into the month table.
#pragma once

constexpr int MAXSUCC = 40;  // room of a processing order

// The order in which the days of a month are developed: day indexes, 0 being
// the 1st, up to six days past the month's end. Gives their number.
int OrdineGiorni(unsigned char mese, int anno, int* TabSucc);

// Develops the month: cond 0 rotates the four shifts alike, cond 1 hands out
// shift D first and at most once per worker and week. Continues the rotation
// of the previous month's file when there is one. Leaves the table developed
// and unsaved.
void Sviluppa(int cond);
