// The main window's redraws, counted, for as long as the main screen is not
// part of the program yet; the real ones take their place when linked.
#include "setup_fixture.h"

namespace setuptest {
std::vector<std::string> redraws;
}

__attribute__((weak)) void DisFin() { setuptest::redraws.push_back("DisFin"); }
__attribute__((weak)) void DisTab() { setuptest::redraws.push_back("DisTab"); }
