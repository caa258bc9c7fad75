// The printed report of a month: pages of 80 columns drawn with the
// box characters of code page 437, 25 workers a page, each page ended by a
// form feed.
#pragma once

#include <cstdio>

#include "rota/core/month.h"

constexpr int REPORT_WORKERS_PER_PAGE = 25;

// Pages the report of that many workers takes.
int ReportPages(int workers);

// Writes every page of m to out, developed or not. out is meant to be open
// in text mode, so each line end reaches the device or file as CR LF.
void WriteReport(std::FILE* out, const Month& m);
