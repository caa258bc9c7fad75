// The rota check as one JSON object (UTF-8), for programs reading
// orsel-cli check --json. Counts are keyed by the shift names A-D and L
// whatever their letters; "letters" maps the names to the letters.
#pragma once

#include <string>

#include "rota/core/check.h"

std::string CheckJson(const Month& m, const RotaCheck& k);

// What the JSON writers share: a string quoted, escaped and as UTF-8 from
// code page 437; hours from minutes ("48.0", "7.25").
std::string JsonString(const std::string& cp437);
std::string JsonHours(int minutes);
