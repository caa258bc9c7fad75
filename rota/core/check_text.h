// The rota check as an Italian text: lines of code page 437 bytes, at most
// CHECK_WIDTH characters each, so the screen's viewer shows them whole; the
// command line prints the same lines as UTF-8. Names and letters are those
// of the month checked.
#pragma once

#include <string>
#include <vector>

#include "rota/core/check.h"

constexpr int CHECK_WIDTH = 41;

std::vector<std::string> CheckLines(const Month& m, const RotaCheck& k);
