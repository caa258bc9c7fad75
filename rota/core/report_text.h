// The printed report of a month: pages of 80 columns drawn with the
// box characters of code page 437, 25 workers a page, each page ended by a
// form feed.
#pragma once

#include <string>

#include "rota/core/month.h"

constexpr int REPORT_WORKERS_PER_PAGE = 25;

// Pages the report of that many workers takes.
int ReportPages(int workers);

// Every page of m, developed or not, each line ended by "\n": what the
// printer, the menu's "Esporta .TXT" and the export helper write, in text
// mode, so each line end reaches the device or file as CR LF.
std::string ReportText(const Month& m);
