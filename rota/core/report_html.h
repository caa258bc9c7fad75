// A month as an HTML page: the legend of the shift codes and the
// table, with Sundays and holidays in dark red and Saturdays in yellow.
//
// The page is pure ASCII: the markup characters of names, descriptions and
// letters are written as entities and every code page 437 byte from 0x80 up
// as the numeric reference of its character, so no name can break the page
// and every browser shows the accented letters right.
#pragma once

#include <string>

#include "rota/core/month.h"

// The page of m, developed or not, each line ended by "\n": what the menu's
// "Esporta .HTM" and the export helper write, in text mode.
std::string HtmlText(const Month& m);
