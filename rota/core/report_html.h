// A month as an HTML page: the legend of the shift codes and the
// table, with Sundays and holidays in dark red and Saturdays in yellow.
//
// The page is pure ASCII: the markup characters of names, descriptions and
// letters are written as entities and every code page 437 byte from 0x80 up
// as the numeric reference of its character, so no name can break the page
// and every browser shows the accented letters right.
#pragma once

#include <cstdio>

#include "rota/core/month.h"

// Writes the page of m to out (meant to be open in text mode), developed or
// not.
void WriteHtml(std::FILE* out, const Month& m);
