// The rota check as an Italian text: lines of code page 437 bytes, at most
// CHECK_WIDTH characters each, so the screen's viewer shows them whole; the
// command line prints the same lines as UTF-8. Names and letters are those
// of the month checked.
#pragma once

#include <string>
#include <vector>

#include "rota/core/check.h"
#include "rota/core/rules/words.h"

constexpr int CHECK_WIDTH = 41;

std::vector<std::string> CheckLines(const Month& m, const RotaCheck& k);

// One finding in a line of at most CHECK_WIDTH characters, day first:
// "Sa 14 Mario Rossi: sabato senza L", "Lu  3 A scoperto: 5 su 7, 2 assenti".
std::string FindingText(const Month& m, const Finding& f);
