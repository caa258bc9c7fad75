// The month file: month and year, the worker count and the eight figures,
// then one line a worker in fixed columns ("%-16s %-31s": name, blank, the
// 31 day cells). Named from the month's first three letters and the year.
#pragma once

#include <string>

#include "platform/result.h"
#include "rota/core/month.h"

// The years the program takes, wherever a year comes in (the date at
// start-up, a month step, a file read, the command line): four digits at
// most, so every name built from one (Dic9999.ORS, .REC, .BAK, .TXT,
// Dic9999-ICS) stays 8.3 and fits its 13-byte buffer.
inline constexpr int ANNO_MIN = 1, ANNO_MAX = 9999;

// Line 1 of a month file read for itself must give a month 1..12 and a
// year ANNO_MIN..ANNO_MAX, and the figures must fit their 16-bit fields;
// the continuation skips line 1 and takes the figures as they come.
enum class MonthHeading { Read, Skipped };

// The month file fg as a month. Figures are taken into 0..50, as the
// configuration's are. The file holds no letters or descriptions: the
// month has the default ones, for the caller to replace. Fails when the
// file cannot be opened ("cannot be read: ..."), or, saying "damaged at line
// N: ...", when a number is missing or is text, the worker count is outside
// 1..100 or the file holds fewer worker lines than it declares.
Result<Month> ReadMonthFile(const char* fg, MonthHeading heading = MonthHeading::Read);

// m as the lines of its month file, each ended by "\n".
std::string MonthFileText(const Month& m);
// Writes m as the month file fg. Fails, with nothing written, for a year no
// month file holds (what is saved must load again), and when the open, a
// write or the close failed (the old file then stays as it was).
Status WriteMonthFile(const char* fg, const Month& m);

char* MeseFile(char* s, unsigned char m, int a);  // s: 13 bytes; "Gen2024.ORS", "" outside the years taken
