// Development of a month: who works which shift on each day.
#pragma once

#include "rota/core/absences.h"
#include "rota/core/continuation.h"
#include "rota/core/month.h"

constexpr int MAXSUCC = 40;  // room of a processing order

// The order in which the days of a month are developed: day indexes, 0 being
// the 1st, up to six days past the month's end. Gives their number.
int OrdineGiorni(unsigned char mese, int anno, int* TabSucc);

// The month developed: cond 0 rotates the four shifts alike, cond 1 hands
// out shift D first and at most once per worker and week. Continues the
// rotation of previous (the month file ReadPreviousMonth reads) when given.
// With a book that has no blocking notice its absences are written before
// the day loop, its requests are honoured at their day's pass while the day
// keeps its total, and the passes go past both as past a free day. The rows' cells are
// replaced, the month comes back developed; a month without workers comes
// back as it is. tables, when given, holds the rotation orders to start
// from and receives the work tables as the run leaves them.
Month Develop(const Month& month, int cond, const Month* previous = nullptr, const AbsenceBook* book = nullptr,
              WorkTables* tables = nullptr);
