// Lines the program made, shown in the viewer's window.
#pragma once

#include <string>
#include <vector>

// text as lines of the viewer's page (41 characters), broken at blanks,
// the lines after the first indented by two; appended to out.
void WrapLine(std::string text, std::vector<std::string>& out);

// The lines in the viewer, each longer one broken as WrapLine breaks it.
void ViewText(const char* title, const std::vector<std::string>& lines);
