// The printed report of the month shown: pages of 80 columns drawn with the
// box characters of code page 437, 25 workers a page, each page ended by a
// form feed.
#pragma once

#include <cstdio>

constexpr int REPORT_WORKERS_PER_PAGE = 25;

// Pages the report of NT workers takes.
int ReportPages();

// Writes every page to out, whatever SVI says. out is meant to be open in
// text mode, so each line end reaches the device or file as CR LF.
void WriteReport(std::FILE* out);
